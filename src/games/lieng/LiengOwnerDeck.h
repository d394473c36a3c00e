#pragma once

#include <cstdint>

#include "games/lieng/LiengDeck.h"

namespace eng {
class Touch;
}

// The local player's seat: larger cards whose faces show once the deal lands.
class LiengOwnerDeck : public LiengDeck {
public:
    static constexpr float kWidth = 502;
    static constexpr float kHeight = 234;

    static LiengOwnerDeck* create();
    bool init() override;
    const char* typeName() const override { return "LiengOwnerDeck"; }

    eng::Vec2 getLocationByIndex(int index) const override;
    void upAllCard() override;
    void onCardDealEnd(eng::Ref* object) override;
    void setLocation(int location) override;

    // The arranging mode taken over from Mau Binh, which nothing at this table switches on: cards
    // laid in a grid (90 apart, rows 85 apart) that a drag or two taps swap.
    static constexpr int kCompareKindTag = 4;
    static constexpr int kCompareMoneyTag = 6;
    // Off: every card to its grid place with touches on; on: back to the seat with touches off.
    void setSortDoneUI(bool done);
    eng::Vec2 getCardLocationUnready(int slot) const;
    // The card index whose grid place holds the point (seat space), -1 for none.
    int getCardIndexByLocation(const eng::Vec2& point) const;
    // A chi kind's picture and the money over the cards.
    void showEffectCompareChi(int64_t money, int kind);
    void sortCard() {}
    void checkLogicCard() {}
    int getChosenIndex() const { return m_chosenIndex; }

    void onCardBegan(eng::Node* card, eng::Touch* touch);
    void onCardMoved(eng::Node* card, eng::Touch* touch);
    void onCardEnded(eng::Node* card, eng::Touch* touch);

    LiengOwnerDeck() : LiengDeck(true) {}

private:
    int indexOf(const eng::Node* card) const;
    void swapCards(int a, int b);
    void choose(int index, bool highlight);

    int m_chosenIndex = -1;
    // The card under the finger, while one is followed.
    const eng::Node* m_following = nullptr;
    eng::Vec2 m_touchStart;
    eng::Vec2 m_lastPoint;
};
