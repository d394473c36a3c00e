/*
 * A thin variant of the shared deck: its init passes false to initData, where the owner deck
 * passes true.
 */
#pragma once

#include "games/daudit/DauDitDeck.h"

// Every seat but the receiver's.
class DauDitOppDeck : public DauDitDeck {
public:
    static DauDitOppDeck* create(DauDitController* controller);
    using eng::LayerColor::init;
    bool init(DauDitController* controller) { return initData(false, controller); }
    const char* typeName() const override { return "DauDitOppDeck"; }
};
