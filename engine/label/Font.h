#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/label/TextLayout.h"

namespace eng {

// A TrueType font file loaded for measuring and rasterising (stb_truetype).
class FontFace {
public:
    // Loaded once per path; null (one log line per path) when the file is missing or not a font.
    static std::shared_ptr<FontFace> load(const std::string& path);
    static void clearCache();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return m_path; }
    // Pixel scale of a font size (the size is the height from descender to ascender).
    float scaleFor(float size) const;
    float advance(char32_t cp, float scale) const;
    float ascent(float scale) const { return static_cast<float>(m_ascent) * scale; }
    float lineHeight(float scale) const {
        return static_cast<float>(m_ascent - m_descent + m_lineGap) * scale;
    }
    // Adds the glyph's coverage into an 8-bit buffer (w x h, top row first) with its origin on
    // the baseline at (x, baseline); clipped to the buffer.
    void rasterise(char32_t cp, float scale, float x, float baseline, std::vector<uint8_t>& alpha, int w,
                   int h) const;

private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_path;
    int m_ascent = 0, m_descent = 0, m_lineGap = 0;
};

class TrueTypeMetrics : public FontMetrics {
public:
    TrueTypeMetrics(std::shared_ptr<FontFace> face, float size)
        : m_face(std::move(face)), m_scale(m_face->scaleFor(size)) {}
    float advance(char32_t cp) const override { return m_face->advance(cp, m_scale); }
    float lineHeight() const override { return m_face->lineHeight(m_scale); }
    float ascent() const override { return m_face->ascent(m_scale); }
    const FontFace& face() const { return *m_face; }
    float scale() const { return m_scale; }

private:
    std::shared_ptr<FontFace> m_face;
    float m_scale;
};

// Maps the font files screens name ("fonts/UTMNeoSansIntelBold.ttf") to font files on disk:
// the named file itself when the resource set has it, else the alias table "fontalias.txt"
// (found through the search paths: "<name> <path>" lines, "*" for any other name), else the
// built-in default.
class FontResolver {
public:
    static FontResolver* getInstance();
    static void destroyInstance();

    // Path of the font to draw `fontName` with; "" when nothing usable exists.
    std::string resolve(const std::string& fontName);
    // Replaces the table (tests); text in the alias file's format.
    void setAliasTable(const std::string& text);

    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    FontResolver() = default;
    void loadTable();

    bool m_loaded = false;
    std::map<std::string, std::string> m_aliases;
    std::map<std::string, std::string> m_resolved;
};

}  // namespace eng
