#pragma once

#include "games/lieng/LiengDeck.h"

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

    LiengOwnerDeck() : LiengDeck(true) {}
};
