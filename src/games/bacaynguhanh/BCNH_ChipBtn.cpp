/*
 * Runs the base chip's init first and adjusts the chip only when that succeeds: the pointer is
 * removed and the rest height becomes -25.
 */
#include "games/bacaynguhanh/BCNH_ChipBtn.h"

BCNH_ChipBtn* BCNH_ChipBtn::create(int index, eng::Ref* target, eng::SEL_MenuHandler selector,
                                   float labelSize) {
    return eng::createRef<BCNH_ChipBtn>(index, target, selector, labelSize);
}

bool BCNH_ChipBtn::init(int index, eng::Ref* target, eng::SEL_MenuHandler selector, float labelSize) {
    if (!BC_ChipBtn::init(index, target, selector, labelSize)) return false;
    removePointer();
    setRestY(kRestY);
    return true;
}
