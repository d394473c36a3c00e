#include "games/xocdia/XocDiaBetView.h"

#include "engine/widgets/MenuItemSprite.h"
#include "games/baucua/BC_ChipBtn.h"

XocDiaBetView* XocDiaBetView::create() {
    return eng::createRef<XocDiaBetView>();
}

bool XocDiaBetView::init() {
    Layout layout;
    layout.chipX0 = 440;
    layout.chipStep = 100;
    layout.chipY = 0;
    layout.x2At = eng::Vec2(-1000, -1000);
    layout.reBetAt = eng::Vec2(1080, 0);
    layout.labelSize = 30;
    if (!initWithLayout(layout)) return false;
    // No x2 at this table.
    getX2Button()->setVisible(false);
    getX2Button()->setEnabled(false);
    hide();
    return true;
}

void XocDiaBetView::show(bool withBanker) {
    for (int i = 0; i < kChips; ++i) {
        const bool on = !(withBanker && i == kChips - 1);
        getChip(i)->setVisible(on);
        getChip(i)->setEnabled(on);
    }
    getReBetButton()->setVisible(true);
    getReBetButton()->setEnabled(true);
    setVisible(true);
}

void XocDiaBetView::hide() {
    for (int i = 0; i < kChips; ++i) {
        getChip(i)->setVisible(false);
        getChip(i)->setEnabled(false);
    }
    getReBetButton()->setVisible(false);
    getReBetButton()->setEnabled(false);
    setVisible(false);
}

bool XocDiaBetView::isChipShown(int index) const {
    return index >= 0 && index < kChips && getChip(index)->isVisible();
}
