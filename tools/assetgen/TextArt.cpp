/*
 * Draws a word into a flat RGBA picture with a TrueType font, and reads the table that pairs
 * picture names with words. One font, held in a function-local static, is shared by the loading,
 * measuring and drawing code. Loading has to come before drawing; until it succeeds, words go to
 * the card art's own renderer. Drawing decodes the UTF-8, picks a scale from the measured width,
 * then blends the glyphs one by one. The table parser touches no font state.
 */
#include "TextArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "CardArt.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/PlaceholderArt.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wcast-qual"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace text_art {
namespace {

using Pixels = std::vector<uint8_t>;

struct Font {
    // stb_truetype keeps a pointer into these bytes rather than a copy, so they must stay alive
    // and unmoved as long as info is in use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
};

Font& font() {
    static Font f;
    return f;
}

// Turns UTF-8 into code points. A stray continuation byte or a sequence cut off by the end of the
// text gives '?' and moves on one byte, so the loop always advances.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out += U'?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 5, 4 or 3 for 1, 2 or 3 extra bytes. For C3
        // A9, 0xC3 & 0x1f is 3, and (3 << 6) | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out += cp;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Sums advances only, without kerning, just as the drawing loop moves its pen; the two must agree
// or words sit off centre.
float widthAt(const std::u32string& text, float scale) {
    float w = 0;
    for (char32_t cp : text) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font().info, static_cast<int>(cp), &advance, &bearing);
        w += static_cast<float>(advance) * scale;
    }
    return w;
}

}  // namespace

bool loadFont(const std::string& path) {
    Font& f = font();
    std::ifstream in(path, std::ios::binary);
    if (!in) return f.ok = false;
    f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f.ok = !f.data.empty() &&
           stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0));
    return f.ok;
}

std::vector<uint8_t> renderWord(int width, int height, eng::Color3B colour, const std::string& word) {
    if (!font().ok) return card_art::renderWord(width, height, colour, word);
    Pixels px = eng::placeholder_art::render(width, height, colour, "");
    const std::u32string text = decode(word);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font().info, &ascent, &descent, &gap);
    // As large as fits: 70% of the height, or less where the word is wide.
    const float pad = std::max(4.0f, static_cast<float>(std::min(width, height)) * 0.08f);
    float scale = stbtt_ScaleForPixelHeight(&font().info, static_cast<float>(height) * 0.7f);
    const float wide = widthAt(text, scale);
    // Width grows linearly with scale, so one multiplication is enough. In a 300x100 picture pad
    // is 8, leaving 284 pixels; a word 400 wide is scaled by 0.71.
    if (wide > static_cast<float>(width) - 2 * pad && wide > 0)
        scale *= (static_cast<float>(width) - 2 * pad) / wide;
    const float textHeight = static_cast<float>(ascent - descent) * scale;
    // Descent is negative in font units, so ascent - descent is the full line height, and the
    // baseline lies one ascent below the top of the centred line.
    const float baseline = (static_cast<float>(height) - textHeight) / 2 + static_cast<float>(ascent) * scale;
    float x = (static_cast<float>(width) - widthAt(text, scale)) / 2;
    const int luma = (colour.r * 299 + colour.g * 587 + colour.b * 114) / 1000;
    // Dark ink on light colours, white on the rest: (255, 200, 0) has luma 193 and gets 25, pure
    // red has 76 and gets 255.
    const uint8_t ink = luma > 140 ? 25 : 255;
    for (char32_t cp : text) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font().info, static_cast<int>(cp), &advance, &bearing);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The pen's fraction goes to both the box and the bitmap call, so the glyph fits the
        // buffer sized from that box; the whole part is added in ox.
        const float shift = x - std::floor(x);
        stbtt_GetCodepointBitmapBoxSubpixel(&font().info, static_cast<int>(cp), scale, scale, shift, 0, &x0,
                                            &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box: nothing is drawn, but the pen still advances below.
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(&font().info, glyph.data(), gw, gh, gw, scale, scale, shift, 0,
                                              static_cast<int>(cp));
            const int ox = static_cast<int>(std::floor(x)) + x0,
                      oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const int tx = ox + gx, ty = oy + gy;
                    if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                    const unsigned a = glyph[static_cast<size_t>(gy) * gw + gx];
                    uint8_t* p = &px[(static_cast<size_t>(ty) * width + tx) * 4];
                    // Blends by glyph coverage and leaves the alpha byte as the background set it.
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<uint8_t>((ink * a + p[k] * (255 - a)) / 255);
                }
        }
        x += static_cast<float>(advance) * scale;
    }
    return px;
}

bool parseWords(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const size_t nameEnd = line.find_first_of(" \t", first);
        // A name with nothing but blanks after it also ends up as npos, and so is reported as
        // malformed.
        const size_t wordAt = nameEnd == std::string::npos ? nameEnd : line.find_first_not_of(" \t", nameEnd);
        if (wordAt == std::string::npos) {
            error = "line " + std::to_string(lineNo) + ": expected: <picture name> <word>";
            return false;
        }
        std::string word = line.substr(wordAt);
        // The word runs to the end of the line, so inner spaces and a later '#' belong to it.
        word.erase(word.find_last_not_of(" \t") + 1);
        for (const std::string& name : eng::expandBraces(line.substr(first, nameEnd - first))) {
            // emplace never overwrites, so the first word stays; names added before an error
            // remain in out.
            if (!out.emplace(name, word).second) {
                error = "line " + std::to_string(lineNo) + ": \"" + name + "\" listed twice";
                return false;
            }
        }
    }
    return true;
}

}  // namespace text_art
