#pragma once

#include "games/baucua/BC_BetView.h"

// The seated xoc dia chip bar: the door tables' chip bar with its own chips (XocDiaChipBtn) and
// layout, as wide as the screen and as high as its cancel button; a bet names the chip by its
// index. With a banker the largest chip stays hidden.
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

protected:
    BC_ChipBtn* createChip(int index, float labelSize) override;
    // Chips here are dimmed until selected and enabled by show(), whatever their values.
    void updateChipsEnabled() override {}
};
