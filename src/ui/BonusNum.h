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

protected:
    static void buildDictionaries();
    // The unsigned dotted digits of |value| (the sign is the caller's glyph).
    static std::string magnitudeText(int64_t value);
    // The layer set-up every glyph number shares: anchor honoured, opacity cascading.
    bool initNumberLayer();
    // Lays the glyphs of `text` in a row, each one overlapping the one before by `overlap`
    // units, and sizes the layer to the row; a character without a glyph is skipped.
    void layGlyphs(const std::string& text, const GlyphMap& glyphs, bool signedNumber, int overlap);

private:
    static BonusNum* build(const std::string& text, const GlyphMap& glyphs, bool signedNumber);
    bool initGlyphs(const std::string& text, const GlyphMap& glyphs, bool signedNumber);
};
