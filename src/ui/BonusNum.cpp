/*
 * Draws numbers as rows of digit images. Each create method makes sure the shared glyph maps are
 * filled, turns the value into text and passes both to build, which makes the layer and lets
 * layGlyphs place one sprite per character. The maps are static and link a character to an image
 * path, so a style differs only in its map and in whether its first glyph is treated as a sign.
 */
#include "ui/BonusNum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "ui/StringUtil.h"

using namespace eng;

BonusNum::GlyphMap BonusNum::positive;
BonusNum::GlyphMap BonusNum::negative;
BonusNum::GlyphMap BonusNum::countDown;
BonusNum::GlyphMap BonusNum::countDownTX;
BonusNum::GlyphMap BonusNum::iap;

namespace {

const char* const kGlyphFolder = "game/text/countdownnum/number/";

std::string glyphPath(const char* pattern, int digit) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, digit);
    return std::string(kGlyphFolder) + name;
}

void fillDigits(BonusNum::GlyphMap& map, const char* pattern) {
    for (int d = 0; d <= 9; ++d) map[std::to_string(d)] = glyphPath(pattern, d);
}

}  // namespace

void BonusNum::buildDictionaries() {
    // positive stands for all five maps, because they are filled together in this one call.
    if (!positive.empty()) return;
    fillDigits(positive, "plus_%d.png");
    positive["+"] = std::string(kGlyphFolder) + "plus_+.png";
    positive["."] = std::string(kGlyphFolder) + "dot_+.png";
    fillDigits(negative, "lose_%d.png");
    negative["-"] = std::string(kGlyphFolder) + "lose_-.png";
    negative["."] = std::string(kGlyphFolder) + "dot_-.png";
    // The countdown uses the same digit images as positive, but its map has no sign or dot.
    fillDigits(countDown, "plus_%d.png");
    fillDigits(countDownTX, "Tx_%d.png");
    fillDigits(iap, "iap_%d.png");
}

std::string BonusNum::magnitudeText(int64_t value) {
    // The sign is cut from the finished text, so the value is never negated; for the lowest
    // int64_t that would overflow.
    std::string text = StringUtil::formatNumber(value, 3, false);
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    return text;
}

BonusNum* BonusNum::createBonusNum(int64_t value) {
    buildDictionaries();
    const std::string text = magnitudeText(value);
    if (value >= 1) return build("+" + text, positive, true);
    if (value <= -1) return build("-" + text, negative, true);
    // Only 0 gets here. It takes the negative digits and no sign; a lone digit centred on half its
    // own height stays where it was.
    return build(text, negative, true);
}

BonusNum* BonusNum::createCountDownNum(int64_t value) {
    buildDictionaries();
    return build(StringUtil::formatNumber(value, 3, false), countDown, false);
}

BonusNum* BonusNum::createCountDownNumTX(int64_t value) {
    buildDictionaries();
    return build(StringUtil::formatNumber(value, 3, false), countDownTX, false);
}

BonusNum* BonusNum::createBonusNumIAP(int64_t value) {
    buildDictionaries();
    return build(StringUtil::formatNumber(value, 3, false), iap, false);
}

// Fails only when the layer cannot be initialised: a text without usable glyphs still gives a
// number, of size 0. The result is autoreleased, so the caller has to add or retain it.
BonusNum* BonusNum::build(const std::string& text, const GlyphMap& glyphs, bool signedNumber) {
    auto* number = new BonusNum();
    if (!number->initGlyphs(text, glyphs, signedNumber)) {
        delete number;
        return nullptr;
    }
    number->autorelease();
    return number;
}

bool BonusNum::initNumberLayer() {
    if (!Layer::init()) return false;
    // The layer is then placed by its anchor point over the content size that layGlyphs sets, and
    // the cascade below lets a fade of the layer reach the glyph sprites.
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    return true;
}

bool BonusNum::initGlyphs(const std::string& text, const GlyphMap& glyphs, bool signedNumber) {
    if (!initNumberLayer()) return false;
    layGlyphs(text, glyphs, signedNumber, 0);
    return true;
}

void BonusNum::layGlyphs(const std::string& text, const GlyphMap& glyphs, bool signedNumber, int overlap) {
    float x = 0;
    float height = 0;
    Sprite* first = nullptr;
    for (char c : text) {
        auto it = glyphs.find(std::string(1, c));
        // A character without a glyph, like an image that fails to load, takes no room: the next
        // glyph moves up to its place.
        if (it == glyphs.end()) {
            ENG_LOGW("BonusNum: no glyph for character: %c", c);
            continue;
        }
        Sprite* glyph = Sprite::create(it->second);
        if (!glyph) continue;
        glyph->setAnchorPoint(Vec2(0, 0));
        glyph->setPosition(x, 0);
        addChild(glyph);
        if (!first) first = glyph;
        // Rounding down at each step keeps the glyphs on whole positions: widths 20.5 and 18
        // without overlap give 20, then 38. An overlap is taken off after each glyph, the last one
        // included.
        x = std::floor(x + glyph->getContentSize().width - static_cast<float>(overlap));
        height = std::max(height, glyph->getContentSize().height);
    }
    height = std::floor(height);
    // The sign sits on the middle line of the digits.
    if (signedNumber && first) {
        // With its anchor at half height, the glyph is centred on the given y. The integer
        // division keeps that whole: a height of 41 gives 20.
        first->setAnchorPoint(Vec2(0, 0.5f));
        first->setPositionY(static_cast<float>(static_cast<int>(height) / 2));
    }
    setContentSize(Size(x, height));
}
