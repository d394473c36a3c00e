/*
 * Gives the shared chip bar its own positions, label size and chip class; the base class builds
 * the bar from the layout.
 */
#include "games/bacaynguhanh/BCNH_BetView.h"

#include "games/bacaynguhanh/BCNH_ChipBtn.h"

BCNH_BetView* BCNH_BetView::create() {
    return eng::createRef<BCNH_BetView>();
}

bool BCNH_BetView::init() {
    Layout layout;
    layout.chipX0 = 360;
    layout.chipStep = 150;
    layout.chipY = 0;
    layout.x2At = eng::Vec2(1100, -20);
    layout.reBetAt = eng::Vec2(1235, -18);
    layout.labelSize = 25;
    return initWithLayout(layout);
}

BC_ChipBtn* BCNH_BetView::createChip(int index, float labelSize) {
    // The click is bound to the base bar's handler, so only the chip's class differs.
    return BCNH_ChipBtn::create(index, this, static_cast<eng::SEL_MenuHandler>(&BC_BetView::onChipBtnClicked),
                                labelSize);
}
