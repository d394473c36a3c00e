#pragma once

#include "games/daudit/DauDitDeck.h"

// The receiver's own seat, always at location 0.
class DauDitOwnerDeck : public DauDitDeck {
public:
    static DauDitOwnerDeck* create(DauDitController* controller);
    using eng::LayerColor::init;
    bool init(DauDitController* controller) { return initData(true, controller); }
    const char* typeName() const override { return "DauDitOwnerDeck"; }
    // Shows or hides the own profile.
    void onReady(bool ready) override;
};
