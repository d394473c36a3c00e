#pragma once

#include <vector>

#include "games/xocdia/XocDiaDeck.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

// The player's own seat: its cards can be laid out large for arranging, where a card follows the
// finger and the card under it lights up.
class XocDiaOwnerDeck : public XocDiaDeck {
public:
    static constexpr int kDragZIndex = 15;
    static constexpr float kLift = 15;
    static constexpr unsigned char kDragOpacity = 180;
    static constexpr float kIconDelay = 0.25f;

    const char* typeName() const override { return "XocDiaOwnerDeck"; }

    void addCard(XocDiaCard* card) override;
    // false: the arranging layout; true: the cards go back beside the seat.
    void onReady(bool done) override { setSortDoneUI(done); }
    void setSortDoneUI(bool done);
    // The arranging layout: the three rows spread 90 by 85 apart.
    static eng::Vec2 getCardLocationUnready(int index);
    // Asks the table to show its count-down and status image again.
    void ShowSttFisrt();
    void setView(XocDiaGameView* view) { m_view = view; }

    XocDiaCard* getLiftedCard() const { return m_lifted; }
    XocDiaCard* getTargetCard() const { return m_target; }
    const std::vector<eng::Sprite*>& getRowIcons() const { return m_rowIcons; }

private:
    void onCardTouchBegan(eng::Node* card, eng::Touch* touch);
    void onCardTouchMoved(eng::Node* card, eng::Touch* touch);
    void onCardTouchEnded(eng::Node* card, eng::Touch* touch);
    int indexOf(const eng::Node* card) const;
    void setTarget(XocDiaCard* card);

    XocDiaGameView* m_view = nullptr;
    XocDiaCard* m_lifted = nullptr;
    XocDiaCard* m_target = nullptr;
    std::vector<eng::Sprite*> m_rowIcons;
};
