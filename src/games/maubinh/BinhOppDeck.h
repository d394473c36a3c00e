#pragma once

#include <vector>

#include "games/maubinh/BinhDeck.h"

// Another player's seat: face-down cards in a small fan by the profile, the arranging and
// arranged marks, and the chi laid open beside the seat during the comparison.
class BinhOppDeck : public BinhDeck {
public:
    static BinhOppDeck* create();
    BinhOppDeck() : BinhDeck(false) {}
    bool init() override;
    const char* typeName() const override { return "BinhOppDeck"; }

    // 1 left, 2 top, 3 right.
    void setLocation(int location);
    eng::Vec2 getStartCardPos() const;
    eng::Vec2 getLocationByIndex(int index) const override;
    eng::Vec2 getCardLocationOpenChi(int index) const override;
    void onCardDealEnd() override;
    void onReady(bool arranged) override;
    void notiEndGame() override;
    void compareBai(bool special, int64_t money) override;
    // Puts a new face-down card for `id` in a slot.
    void setCard(MBCard* card, int slot);
    // The revealed hand: thirteen cards in slot order, face down until a chi opens.
    void notiEndCards(const std::vector<int>& ids);

    bool isArrangedShown() const;
    bool isArrangingShown() const;

private:
    eng::Sprite* m_arranged = nullptr;
    eng::Sprite* m_arranging = nullptr;
};
