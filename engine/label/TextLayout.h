#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Utf8.h"

namespace eng {

// What layout needs of a font at one size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t cp) const = 0;
    virtual float lineHeight() const = 0;
    // Distance from the top of a line to its baseline.
    virtual float ascent() const = 0;
};

// Test font: every code point advances k * size; lines are 1.2 * size high.
class DeterministicMetrics : public FontMetrics {
public:
    DeterministicMetrics(float size, float k) : m_size(size), m_k(k) {}
    float advance(char32_t) const override { return m_k * m_size; }
    float lineHeight() const override { return 1.2f * m_size; }
    float ascent() const override { return m_size; }

private:
    float m_size;
    float m_k;
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextLine {
    std::u32string text;  // without the spaces it was broken at
    float width = 0;
};

// Breaks at "\n"; with maxWidth > 0 also wraps at spaces and splits words longer than a line.
std::vector<TextLine> layoutLines(const std::u32string& text, const FontMetrics& metrics, float maxWidth);

// Size the text takes inside a label of the given dimensions: (0,0) fits the lines, (w,0) is w
// wide and grows in height, (w,h) is fixed.
Size measureText(const std::vector<TextLine>& lines, const FontMetrics& metrics, const Size& dimensions);

// Top-left of each line inside a box of `box` size (origin top-left, y down).
std::vector<Vec2> placeLines(const std::vector<TextLine>& lines, const FontMetrics& metrics, const Size& box,
                             TextHAlignment h, TextVAlignment v);

}  // namespace eng
