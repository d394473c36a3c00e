#pragma once

#include "games/baucua/BC_BetView.h"

// The seated xoc dia chip bar: the door tables' chip bar with its own layout; a bet names the
// chip by its index. With a banker the largest chip stays hidden.
class XocDiaBetView : public BC_BetView {
public:
    static XocDiaBetView* create();
    bool init() override;
    const char* typeName() const override { return "XocDiaBetView"; }

    void show(bool withBanker);
    void hide();
    // The selected index, -1 while none is.
    int getCurChipIndex() const { return getSelectedIndex(); }
    bool isChipShown(int index) const;
};
