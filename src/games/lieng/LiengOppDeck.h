#pragma once

#include <vector>

#include "games/lieng/LiengDeck.h"

// Another player's seat: small cards that stay face down until the hands are shown.
class LiengOppDeck : public LiengDeck {
public:
    static constexpr float kWidth = 342;
    static constexpr float kHeight = 197;

    static LiengOppDeck* create();
    bool init() override;
    const char* typeName() const override { return "LiengOppDeck"; }

    eng::Vec2 getLocationByIndex(int index) const override;
    void upAllCard() override {}
    void onCardDealEnd(eng::Ref* object) override;
    void setLocation(int location) override;

    // The hands shown at the end: each card is replaced by the shown one and turned face up. A
    // seat without cards stays as it is.
    void notiEndCards(const std::vector<LiengCardLogic>& cards);
    // Puts `card` in place of card `index` (or appends it), face hidden when not `shown`.
    void setCard(LiengCard* card, int index, bool shown);

    LiengOppDeck() : LiengDeck(false) {}
};
