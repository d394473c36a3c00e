#pragma once

#include "games/baucua/BC_BetView.h"

// The Ba Cay Ngu Hanh chip bar: the Bau Cua bar with its own layout and chips (BCNH_ChipBtn), and
// the x2 button switchable alone.
class BCNH_BetView : public BC_BetView {
public:
    static BCNH_BetView* create();
    bool init() override;
    const char* typeName() const override { return "BCNH_BetView"; }

    // The x2 button alone: opacity 255 or 155.
    void setBetX2(bool on) { enable(getX2Button(), on); }

protected:
    BC_ChipBtn* createChip(int index, float labelSize) override;
};
