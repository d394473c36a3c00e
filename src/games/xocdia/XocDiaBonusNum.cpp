/*
 * Builds signed money amounts and plain count-downs from glyphs. Both creators go through make,
 * which owns the object until its setup succeeds.
 */
#include "games/xocdia/XocDiaBonusNum.h"

#include <string>

namespace {

template <typename Init>
XocDiaBonusNum* make(Init init) {
    auto* number = new XocDiaBonusNum();
    // A failed setup deletes the object and returns null. On success it is autoreleased, so the
    // caller must add or retain it to keep it.
    if (!init(number)) {
        delete number;
        return nullptr;
    }
    number->autorelease();
    return number;
}

}  // namespace

XocDiaBonusNum* XocDiaBonusNum::createBonusNum(int64_t value) {
    return make([value](XocDiaBonusNum* n) {
        if (!n->initNumberLayer()) return false;
        n->setNum(value);
        return true;
    });
}

XocDiaBonusNum* XocDiaBonusNum::createCountDownNum(int64_t value) {
    return make([value](XocDiaBonusNum* n) { return n->initCountDown(value); });
}

void XocDiaBonusNum::setNum(int64_t value) {
    buildDictionaries();
    // The old glyphs are removed first, so setNum can be called again on a shown number.
    removeAllChildren();
    const std::string digits = magnitudeText(value);
    if (value >= 1)
        layGlyphs("+" + digits, positive, true, kMoneyOverlap);
    else
        layGlyphs("-" + digits, negative, true, kMoneyOverlap);
}

bool XocDiaBonusNum::initCountDown(int64_t value) {
    if (!initNumberLayer()) return false;
    buildDictionaries();
    layGlyphs(magnitudeText(value), countDown, false, kCountDownOverlap);
    return true;
}
