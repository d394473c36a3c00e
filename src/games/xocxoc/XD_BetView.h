#pragma once

#include "games/baucua/BC_BetView.h"

// The xoc dia chip bar: the Bau Cua bar with its own layout, the x2 button switchable alone, and
// the whole bar shown or hidden at once.
class XD_BetView : public BC_BetView {
public:
    static XD_BetView* create();
    bool init() override;
    const char* typeName() const override { return "XD_BetView"; }

    // The x2 button alone: opacity 255 or 155.
    void setBetX2(bool on);
    void show();
    void hide();
    // The bar keeps its own opacities.
    void setOpacity(uint8_t opacity) override { (void)opacity; }
};
