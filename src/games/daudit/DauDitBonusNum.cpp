/*
 * Makes a score number in two steps: an object whose init fails is deleted, and a finished one
 * goes to the autorelease pool.
 */
#include "games/daudit/DauDitBonusNum.h"

DauDitBonusNum* DauDitBonusNum::createScore(int64_t value) {
    auto* number = new DauDitBonusNum();
    if (!number->initScore(value)) {
        delete number;
        return nullptr;
    }
    number->autorelease();
    return number;
}

bool DauDitBonusNum::initScore(int64_t value) {
    if (!initNumberLayer()) return false;
    buildDictionaries();
    layGlyphs(magnitudeText(value), positive, false, 0);
    return true;
}
