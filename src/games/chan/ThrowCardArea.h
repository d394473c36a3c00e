#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class ChanCard;
class ChanView;

// The row of cards thrown or drawn in front of a seat. It grows in its direction one card
// width at a time up to eight, then squeezes its cards into eight widths.
class ThrowCardArea : public eng::Layer {
public:
    static constexpr int kSpreadCards = 8;
    static float scaleRatio;

    static ThrowCardArea* create(ChanView* view);
    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "ThrowCardArea"; }

    // 1 grows to the right, -1 to the left.
    void setDirection(int direction) { m_direction = direction < 0 ? -1 : 1; }
    int getDirection() const { return m_direction; }
    // Where the next card goes, in world space, and the anchor it takes.
    eng::Vec2 getNextPosition() const;
    eng::Vec2 getNextAnchorPoint() const;
    void addCard(ChanCard* card);
    void removeCard(ChanCard* card);
    // Removes every card of that identity.
    void removeCard(int identity);
    // The last card of that identity, null when none.
    ChanCard* getCard(int identity) const;
    ChanCard* getLastCard() const;
    void calculatingSize();
    void reloadPosition();
    void resetUI();
    const std::vector<eng::RefPtr<ChanCard>>& getCards() const { return m_cards; }
    // Size of one card in the row.
    const eng::Size& getCardSize() const { return m_cardSize; }

    // Distance between cards for a row of `count` cards `cardWidth` wide, in whole points.
    static int stepFor(int count, float cardWidth);

private:
    int m_direction = 1;
    std::vector<eng::RefPtr<ChanCard>> m_cards;
    eng::WeakRef<ChanView> m_view;
    eng::Size m_cardSize;
};
