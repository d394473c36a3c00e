#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Layer.h"

// A number drawn with glyph pictures: signed money changes and count-downs. Its content size
// is the glyph row and its anchor point is honoured. Opacity cascades to the glyphs, so a fade
// of the number fades every glyph.
class BonusNum : public eng::Layer {
public:
    using GlyphMap = std::map<std::string, std::string>;

    // Glyph pictures by character, filled on the first construction of any BonusNum.
    static GlyphMap positive;
    static GlyphMap negative;
    static GlyphMap countDown;
    static GlyphMap countDownTX;
    static GlyphMap iap;

    // "+1.500" in the positive glyphs, "-1.500" in the negative ones; 0 is the negative 0.
    static BonusNum* createBonusNum(int64_t value);
    // Unsigned numbers in one set of digit glyphs (values below 1000).
    static BonusNum* createCountDownNum(int64_t value);
    static BonusNum* createCountDownNumTX(int64_t value);
    static BonusNum* createBonusNumIAP(int64_t value);

    const char* typeName() const override { return "BonusNum"; }

private:
    static BonusNum* build(const std::string& text, const GlyphMap& glyphs, bool signedNumber);
    static void buildDictionaries();
    bool initGlyphs(const std::string& text, const GlyphMap& glyphs, bool signedNumber);
};
