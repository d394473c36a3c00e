#pragma once

#include "engine/base/Types.h"
#include "games/sam/SAMDeck.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class TLMNCard;

// The older opponent's Sam seat: the seat widget beside one card back that stands for the hand.
class OpposerSAMDeck : public SAMDeck {
public:
    static constexpr const char* kBack = "contentUI/common/card/card_back.png";

    static OpposerSAMDeck* create();
    bool init() override;
    const char* typeName() const override { return "OpposerSAMDeck"; }

    // Locations 0 and 2 lay the seat and the back side by side, the others one above the other.
    void setLocation(int location);
    int getLocation() const { return m_location; }
    void addCard(TLMNCard* card);
    void reload();
    void onCardDealEnd(eng::Node* card);
    void onAddCardDone(eng::Node* card);
    // The back's position in window space.
    eng::Vec2 nextCardPos() const;
    eng::Sprite* getBack() const { return m_back; }

private:
    eng::Sprite* m_back = nullptr;
    int m_location = -1;
};
