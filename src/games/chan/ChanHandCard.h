#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class ChanCard;
class ChanView;
class ThrowCardArea;

// The player's own hand, fanned about its centre. A tap selects one card.
class ChanHandCard : public eng::Layer {
public:
    static constexpr float TIME_MOVE_CARD = 0.2f;
    static constexpr float NORMAL_SCALE = 1;
    static constexpr float SMALL_SCALE = 0.5f;
    static constexpr float kDealStep = 0.1f;
    static constexpr int kMovingZOrder = 1000;

    static ChanHandCard* create(ChanView* view);
    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "ChanHandCard"; }

    // Real cards only (0..99).
    void setCards(const std::vector<int>& identities);
    // The same, one card after the other.
    void setCardsWithAnimation(const std::vector<int>& identities);
    void onCardClick(eng::Ref* sender);
    void reloadRotationAllCard();
    // Sends the card of that identity into `row`; false when the hand has no such card.
    bool throwCard(int identity, ThrowCardArea* row);
    ChanCard* getCard(int identity) const;
    // Takes the card out of the hand (it stays where it is drawn until its new parent takes it).
    void removeCard(ChanCard* card);
    void resetUI();
    void removeAllCard();
    // The hand keeps its own scale.
    void setScale(float) override {}

    ChanCard* getSelectedCard() const { return m_selected.get(); }
    const std::vector<eng::RefPtr<ChanCard>>& getCards() const { return m_cards; }
    // The size of a hand card.
    const eng::Size& getCardSize() const { return m_cardSize; }

    // Rotation of card i of a fan of n.
    static int getGocMotQuanBai(int i, int n);

private:
    ChanCard* makeCard(int identity, const eng::Vec2& anchor);
    void clearSelection();

    std::vector<eng::RefPtr<ChanCard>> m_cards;
    eng::Size m_cardSize;
    eng::WeakRef<ChanCard> m_selected;
    eng::WeakRef<ChanView> m_view;
};
