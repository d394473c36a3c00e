#pragma once

#include "games/bacay/BaCayDeck.h"

// The own seat: its cards take touches, and it arranges them when the hand is ready.
class BaCayOwnerDeck : public BaCayDeck {
public:
    static BaCayOwnerDeck* create(BaCayController* controller);
    const char* typeName() const override { return "BaCayOwnerDeck"; }
    void setLocation();
    void addCard(BaCayCard* card) override;
    void onReady(bool ready) override;
    void reload() override;
};
