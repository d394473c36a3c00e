#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class ChanCard;
class ChanCardPool;
class ChanView;
class EatedCardArea;
class GameProfile;
class ThrowCardArea;

// One occupied chair of the Chan table: the seat widget with its throw row and eaten row. The
// three card movements the server announces (throw, draw, eat) play here.
class ChanPlayerArea : public eng::Layer {
public:
    static constexpr float TIME_MOVE_CARD = 0.2f;
    static constexpr int kThrowZOrder = 1000;
    static constexpr int kEatZOrder = 2000;

    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "ChanPlayerArea"; }

    virtual void setUserInfo(const std::string& name, int64_t money, const std::string& picture);
    virtual void updateHandCard(const std::vector<int>& cards) { (void)cards; }
    // Sends a card into `receiver`'s throw row.
    virtual void throwCard(int identity, ChanPlayerArea* receiver) {
        (void)identity;
        (void)receiver;
    }
    // Eats `eaten` from `source`'s throw row together with the hand card `hand`.
    virtual void getCard(int eaten, int hand, ChanPlayerArea* source, int seconds);
    // Draws a card from the pile onto the own throw row.
    virtual void bocLoc(int identity, int seconds, ChanCardPool* pool);
    virtual void newGame() { resetUI(); }
    virtual void resetUI();

    void addCardCai(ChanCard* card);
    void removeCardCai();

    GameProfile* getProfile() const { return m_profile; }
    ThrowCardArea* getThrowRow() const { return m_throwRow; }
    EatedCardArea* getEatenRow() const { return m_eatenRow; }
    ChanView* getView() const { return m_view.get(); }

protected:
    // A card of the table's scale, touch off, for the moves of other seats and the pile.
    static ChanCard* newTableCard(int identity);
    // Moves `card` to a world point in TIME_MOVE_CARD (turning it upright when asked), waits as
    // long, then calls `arrived` with the card.
    static void moveCard(ChanCard* card, const eng::Vec2& world, bool upright,
                         std::function<void(ChanCard*)> arrived);
    // Where the seat widget stands, in this area's space.
    eng::Vec2 profilePlace() const;
    void setLastCard(int identity);
    // The hand card an eat starts with, placed and added; null when there is none.
    virtual ChanCard* eatingHandCard(int identity) = 0;
    // The hand card reached the eaten row's first point.
    virtual void releaseHandCard(ChanCard* card) { (void)card; }
    virtual void onEatDone() {}
    // z of the eaten card on its way.
    virtual int eatenCardZOrder() const { return kThrowZOrder; }

    GameProfile* m_profile = nullptr;
    eng::WeakRef<ChanView> m_view;
    eng::RefPtr<ChanCard> m_cardCai;
    EatedCardArea* m_eatenRow = nullptr;
    ThrowCardArea* m_throwRow = nullptr;
};
