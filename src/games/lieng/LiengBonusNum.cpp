/*
 * Builds signed money numbers and plain count-down digits from glyphs. Both factories go through
 * make, and the init they choose decides the glyph set, the sign and the overlap.
 */
#include "games/lieng/LiengBonusNum.h"

namespace {

template <typename Init>
LiengBonusNum* make(Init init) {
    auto* number = new LiengBonusNum();
    // A failed number is deleted directly, as it has not been handed to autorelease yet.
    if (!init(number)) {
        delete number;
        return nullptr;
    }
    number->autorelease();
    return number;
}

}  // namespace

LiengBonusNum* LiengBonusNum::createBonusNum(int64_t value) {
    return make([value](LiengBonusNum* n) { return n->init(value); });
}

LiengBonusNum* LiengBonusNum::createCountDownNum(int64_t value, int overlap) {
    return make([value, overlap](LiengBonusNum* n) { return n->initCountDown(value, overlap); });
}

bool LiengBonusNum::init(int64_t value) {
    if (!initNumberLayer()) return false;
    setNum(value);
    return true;
}

// Old glyphs are removed first, so a second call replaces the number. The sign is added here: 1
// starts with "+", -2500 with "-".
void LiengBonusNum::setNum(int64_t value) {
    buildDictionaries();
    removeAllChildren();
    const std::string digits = magnitudeText(value);
    if (value >= 1) {
        layGlyphs("+" + digits, positive, true, kMoneyOverlap);
    } else {
        // Zero falls on the losing side as well: it is drawn "-0".
        layGlyphs("-" + digits, negative, true, kMoneyOverlap);
    }
}

bool LiengBonusNum::initCountDown(int64_t value, int overlap) {
    if (!initNumberLayer()) return false;
    buildDictionaries();
    layGlyphs(magnitudeText(value), countDown, false, overlap);
    return true;
}
