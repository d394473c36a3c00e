/*
 * Lays out the chip bar of the table and switches it on and off. init places the chips and the
 * cancel button and leaves the bar hidden, so show must be called before a bet can be made.
 * Visibility and enabled state are changed together, so a hidden button cannot be pressed.
 */
#include "games/xocdia/XocDiaBetView.h"

#include "engine/scene/Director.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/xocdia/XocDiaChipBtn.h"

using namespace eng;

XocDiaBetView* XocDiaBetView::create() {
    return eng::createRef<XocDiaBetView>();
}

bool XocDiaBetView::init() {
    Layout layout;
    layout.x2At = Vec2(-1000, -1000);
    layout.labelSize = 30;
    if (!initWithLayout(layout)) return false;
    // No x2 at this table.
    getX2Button()->setVisible(false);
    getX2Button()->setEnabled(false);
    const float width = Director::getInstance()->getVisibleSize().width;
    const float height = getReBetButton()->getContentSize().height;
    setContentSize(Size(width, height));
    getReBetButton()->setPosition(width - 200, height);
    // Chips stand 100 apart with index 2 in the middle: on a width of 1280 the first three are at
    // 440, 540 and 640.
    for (int i = 0; i < kChips; ++i) {
        BC_ChipBtn* chip = getChip(i);
        chip->setAnchorPoint(Vec2(0.5f, 0));
        chip->setPosition(width / 2 + static_cast<float>(i) * 100 - 200, height / 2);
        chip->setOpacity(100);
    }
    hide();
    return true;
}

// The label size is ignored, and clicks go to the base class handler on this view.
BC_ChipBtn* XocDiaBetView::createChip(int index, float) {
    return XocDiaChipBtn::create(index, this, static_cast<SEL_MenuHandler>(&BC_BetView::onChipBtnClicked));
}

void XocDiaBetView::show(bool withBanker) {
    for (int i = 0; i < kChips; ++i) {
        // Only the last index is affected by a banker. Each call sets all chips again, so it also
        // undoes an earlier call with the other value.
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

// An index out of range, such as -1, gives false.
bool XocDiaBetView::isChipShown(int index) const {
    return index >= 0 && index < kChips && getChip(index)->isVisible();
}
