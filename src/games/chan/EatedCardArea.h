#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class ChanCard;
class ChanView;

// The pairs a seat has eaten, one column per pair, growing in its direction.
class EatedCardArea : public eng::Layer {
public:
    static float scaleRatio;

    static EatedCardArea* create(ChanView* view);
    using eng::Layer::init;
    bool init(ChanView* view);
    const char* typeName() const override { return "EatedCardArea"; }

    void setDirection(int direction) { m_direction = direction < 0 ? -1 : 1; }
    int getDirection() const { return m_direction; }
    // Where the next `k` cards go, in world space.
    std::vector<eng::Vec2> getNextPosition(int k) const;
    eng::Vec2 getNextAnchorPoint() const;
    void addCards(const std::vector<ChanCard*>& cards);
    void resetUI();
    const std::vector<eng::RefPtr<ChanCard>>& getCards() const { return m_cards; }
    const eng::Size& getCardSize() const { return m_cardSize; }

    // Place of card i of k laid on a row already holding `count` cards, in the row's space.
    static eng::Vec2 placeFor(int count, int i, int k, int direction, const eng::Size& cardSize);

private:
    int m_direction = 1;
    std::vector<eng::RefPtr<ChanCard>> m_cards;
    eng::WeakRef<ChanView> m_view;
    eng::Size m_cardSize;
};
