/*
 * Loads TrueType files through stb_truetype, measures and draws their glyphs, and maps font names
 * to loadable paths. Faces and failed paths are kept in process-wide tables keyed by path.
 * FontResolver tries its candidates by actually loading them, so a non-empty answer names a face
 * that was in the cache when it was chosen. Callers resolve a name, load the path, turn a size
 * into a scale, and pass that scale to the measuring and drawing methods.
 */
#include "engine/label/Font.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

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

namespace eng {

namespace {

// The cache shares ownership, so a face still held by a TrueTypeMetrics survives clearCache.
std::map<std::string, std::shared_ptr<FontFace>>& faceCache() {
    static std::map<std::string, std::shared_ptr<FontFace>> cache;
    return cache;
}

std::set<std::string>& failedFaces() {
    static std::set<std::string> failed;
    return failed;
}

FontResolver* g_resolver = nullptr;

// Font files above this size are not fonts we ship.
constexpr size_t kMaxFontBytes = 32u << 20;

}  // namespace

// stbtt_fontinfo keeps a pointer into the font bytes rather than a copy, so data must stay
// unchanged for as long as info is used.
struct FontFace::Impl {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
};

// Defined here because destroying the unique_ptr needs the complete Impl type.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::load(const std::string& path) {
    auto& cache = faceCache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    // A path that failed is not read again until clearCache, even if the file appears later.
    if (failedFaces().count(path)) return nullptr;

    std::shared_ptr<FontFace> face(new FontFace());
    face->m_impl = std::make_unique<Impl>();
    face->m_path = path;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t>& data = face->m_impl->data;
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stb_truetype is given no buffer length, so empty and oversized data are turned away before
    // it sees the pointer. For a font collection, index 0 selects the first font.
    const int offset =
        data.empty() || data.size() > kMaxFontBytes ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->m_impl->info, data.data(), offset)) {
        failedFaces().insert(path);
        ENG_LOGE("FontFace: cannot load font: %s", logEscape(path).c_str());
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->m_impl->info, &face->m_ascent, &face->m_descent, &face->m_lineGap);
    cache[path] = face;
    return face;
}

// FontResolver keeps its own answers, so names it has already resolved still give the same path
// afterwards.
void FontFace::clearCache() {
    faceCache().clear();
    failedFaces().clear();
}

// With ascent 1900, descent -500 and line gap 100 in font units, size 24 gives 24 / 2400 = 0.01;
// the ascent is then 19 pixels and the line height 25.
float FontFace::scaleFor(float size) const {
    return stbtt_ScaleForPixelHeight(&m_impl->info, size);
}

// Uses the glyph's own advance without kerning; a code point the font lacks is measured as its
// missing-glyph shape.
float FontFace::advance(char32_t cp, float scale) const {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&m_impl->info, static_cast<int>(cp), &adv, &lsb);
    return static_cast<float>(adv) * scale;
}

// alpha must hold at least w * h bytes, since the clipping below relies on w and h only.
void FontFace::rasterise(char32_t cp, float scale, float x, float baseline, std::vector<uint8_t>& alpha,
                         int w, int h) const {
    const int glyph = stbtt_FindGlyphIndex(&m_impl->info, static_cast<int>(cp));
    if (stbtt_IsGlyphEmpty(&m_impl->info, glyph)) return;
    // The fraction of x goes into the glyph image and the whole part into its position. For x =
    // -0.25, floor gives -1 and a shift of 0.75, whereas truncation would give a negative shift.
    const float shiftX = x - std::floor(x);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&m_impl->info, glyph, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0 || gw > 4096 || gh > 4096) return;
    std::vector<uint8_t> bitmap(static_cast<size_t>(gw) * gh);
    stbtt_MakeGlyphBitmapSubpixel(&m_impl->info, bitmap.data(), gw, gh, gw, scale, scale, shiftX, 0, glyph);
    const int ox = static_cast<int>(std::floor(x)) + x0;
    // The glyph box is measured y down from the baseline, so y0 is usually negative: baseline 18.6
    // and y0 = -14 start at row 5.
    const int oy = static_cast<int>(std::lround(baseline)) + y0;
    for (int gy = 0; gy < gh; ++gy) {
        const int py = oy + gy;
        if (py < 0 || py >= h) continue;
        for (int gx = 0; gx < gw; ++gx) {
            const int px = ox + gx;
            if (px < 0 || px >= w) continue;
            uint8_t& dst = alpha[static_cast<size_t>(py) * w + px];
            // Neighbouring glyphs can overlap, so coverage is added and capped: 200 + 100 is
            // stored as 255 instead of wrapping to 44.
            const int sum = dst + bitmap[static_cast<size_t>(gy) * gw + gx];
            dst = static_cast<uint8_t>(sum > 255 ? 255 : sum);
        }
    }
}

FontResolver* FontResolver::getInstance() {
    if (!g_resolver) g_resolver = new FontResolver();
    return g_resolver;
}

void FontResolver::destroyInstance() {
    delete g_resolver;
    g_resolver = nullptr;
}

void FontResolver::setAliasTable(const std::string& text) {
    // Marking the table as loaded keeps resolve() from replacing it with the file; earlier answers
    // are dropped because they depended on the old table.
    m_loaded = true;
    m_aliases.clear();
    m_resolved.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, path;
        // Lines with fewer than two words are skipped and words after the second are ignored, so a
        // path cannot contain spaces. A repeated name takes its last path.
        if (!(words >> name >> path) || name[0] == '#') continue;
        m_aliases[name] = path;
    }
}

void FontResolver::loadTable() {
    // Set before looking, so a missing file is searched for once and not on each resolve.
    m_loaded = true;
    FileUtils* files = FileUtils::getInstance();
    std::string text;
    if (files->isFileExist("fontalias.txt") && files->getFileData("fontalias.txt", text)) {
        setAliasTable(text);
    } else {
        ENG_LOGI("FontResolver: no fontalias.txt; fonts fall back to %s", kDefaultFont);
    }
}

std::string FontResolver::resolve(const std::string& fontName) {
    if (!m_loaded) loadTable();
    auto done = m_resolved.find(fontName);
    if (done != m_resolved.end()) return done->second;

    // Candidates run from the most specific to the built-in default, and the first that loads
    // wins. An unusable file therefore falls through to the next one.
    std::vector<std::string> candidates;
    FileUtils* files = FileUtils::getInstance();
    if (!fontName.empty() && files->isFileExist(fontName))
        candidates.push_back(files->fullPathForFilename(fontName));
    auto alias = m_aliases.find(fontName);
    if (alias != m_aliases.end()) candidates.push_back(alias->second);
    auto any = m_aliases.find("*");
    if (any != m_aliases.end()) candidates.push_back(any->second);
    candidates.push_back(kDefaultFont);

    std::string chosen;
    for (const std::string& path : candidates) {
        if (FontFace::load(path)) {
            chosen = path;
            break;
        }
    }
    if (chosen.empty())
        ENG_LOGE("FontResolver: no usable font for %s; text is measured with the test metrics",
                 logEscape(fontName).c_str());
    // An empty result is remembered too, so an unresolvable name is logged once per table.
    m_resolved[fontName] = chosen;
    return chosen;
}

}  // namespace eng
