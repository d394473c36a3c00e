/*
 * Declares a seat that is placed by index and whose onReady does nothing, so being ready moves no
 * cards.
 */
#pragma once

#include "games/bacay/BaCayDeck.h"

// Every seat but the own.
class BaCayOppDeck : public BaCayDeck {
public:
    static BaCayOppDeck* create(BaCayController* controller);
    const char* typeName() const override { return "BaCayOppDeck"; }
    void setLocation(int index);
    void onReady(bool) override {}
    void reload() override;
};
