/*
 * Creates the count-down and its number nodes, whose digits overlap by kDigitOverlap.
 */
#include "games/maubinh/MBCountDownEffect.h"

#include "games/maubinh/MBBonusNum.h"

MBCountDownEffect* MBCountDownEffect::create() {
    return eng::createRef<MBCountDownEffect>();
}

eng::Node* MBCountDownEffect::createNumber(int value) const {
    return MBBonusNum::createCountDownNum(value, kDigitOverlap);
}
