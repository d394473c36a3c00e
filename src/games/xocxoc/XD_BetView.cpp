/*
 * Lays out the shared chip bar for the xoc dia table, and ties which chips can be pressed to
 * showing and hiding it.
 */
#include "games/xocxoc/XD_BetView.h"

#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_ChipBtn.h"

XD_BetView* XD_BetView::create() {
    return eng::createRef<XD_BetView>();
}

bool XD_BetView::init() {
    Layout layout;
    layout.chipX0 = 350;
    layout.chipY = 0;
    layout.reBetAt = eng::Vec2(1050, -40);
    layout.x2At = eng::Vec2(1245, -40);
    layout.labelSize = 23;
    return initWithLayout(layout);
}

void XD_BetView::setBetX2(bool on) {
    enable(getX2Button(), on);
}

void XD_BetView::show() {
    setVisible(true);
    // Enables only chips with a bet value behind them: with three values, chips 0 to 2.
    for (int i = 0; i < kChips; ++i) getChip(i)->setEnabled(i < static_cast<int>(getBetsValue().size()));
}

void XD_BetView::hide() {
    setVisible(false);
    for (int i = 0; i < kChips; ++i) getChip(i)->setEnabled(false);
}
