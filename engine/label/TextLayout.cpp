/*
 * Turns code points into measured lines, then sizes and positions those lines for a label.
 * layoutLines cuts the text at newlines and hands the pieces to wrapParagraph; the resulting lines
 * go to measureText for the box size and to placeLines for their corners. Pass the same
 * FontMetrics to the three steps, because line widths are stored once while the line height is
 * asked for again.
 */
#include "engine/label/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float widthOf(const std::u32string& s, const FontMetrics& m) {
    float w = 0;
    for (char32_t cp : s) w += m.advance(cp);
    return w;
}

void trimTrailingSpaces(std::u32string& s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
}

// A line of nothing but spaces counts as empty, so wrapping drops it instead of emitting a blank
// line before a long word.
bool hasInk(const std::u32string& s) {
    return std::any_of(s.begin(), s.end(), [](char32_t c) { return c != U' '; });
}

// Greedy wrap of one paragraph (no "\n" inside).
void wrapParagraph(const std::u32string& para, const FontMetrics& m, float maxWidth,
                   std::vector<TextLine>& out) {
    if (maxWidth <= 0) {
        out.push_back({para, widthOf(para, m)});
        return;
    }
    // Small slack so a line that fits exactly is not broken by float rounding.
    const float limit = maxWidth * (1 + 1e-5f);
    // The output already holds earlier paragraphs. A paragraph that added nothing past this index
    // was empty and still gets its one blank line.
    const size_t firstLine = out.size();
    std::u32string line;
    float lineWidth = 0;
    auto flush = [&]() {
        trimTrailingSpaces(line);
        // The width is measured again because the trim may have removed spaces that lineWidth had
        // counted.
        out.push_back({line, widthOf(line, m)});
        line.clear();
        lineWidth = 0;
    };
    size_t i = 0;
    while (i < para.size()) {
        if (para[i] == U' ') {
            // Spaces join the line; those before a break are trimmed when it is flushed.
            line.push_back(U' ');
            lineWidth += m.advance(U' ');
            ++i;
            continue;
        }
        size_t end = i;
        while (end < para.size() && para[end] != U' ') ++end;
        const std::u32string word = para.substr(i, end - i);
        const float wordWidth = widthOf(word, m);
        i = end;
        if (lineWidth + wordWidth <= limit) {
            line += word;
            lineWidth += wordWidth;
            continue;
        }
        if (hasInk(line)) {
            flush();
        } else {
            line.clear();
            lineWidth = 0;
        }
        if (wordWidth <= limit) {
            line += word;
            lineWidth += wordWidth;
            continue;
        }
        // Longer than a whole line: split by code point, at least one per line.
        for (char32_t cp : word) {
            // With advances of 10 and a width of 25, "abcde" becomes "ab" and "cd", while "e"
            // stays open so the next word can join it.
            const float a = m.advance(cp);
            if (lineWidth + a > limit && hasInk(line)) flush();
            line.push_back(cp);
            lineWidth += a;
        }
    }
    if (!line.empty() || out.size() == firstLine) flush();
}

}  // namespace

std::vector<TextLine> layoutLines(const std::u32string& text, const FontMetrics& metrics, float maxWidth) {
    std::vector<TextLine> lines;
    size_t start = 0;
    // The loop runs once more after a final newline, so "a\n" gives two lines, and empty text
    // gives one.
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string para =
            text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        wrapParagraph(para, metrics, maxWidth, lines);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Size measureText(const std::vector<TextLine>& lines, const FontMetrics& metrics, const Size& dimensions) {
    // A fixed height counts only together with a fixed width; with zero width the lines decide
    // both sides.
    if (dimensions.width > 0 && dimensions.height > 0) return dimensions;
    float height = metrics.lineHeight() * static_cast<float>(lines.size());
    if (dimensions.width > 0) return Size(dimensions.width, height);
    float width = 0;
    for (const TextLine& l : lines) width = std::max(width, l.width);
    return Size(width, height);
}

std::vector<Vec2> placeLines(const std::vector<TextLine>& lines, const FontMetrics& metrics, const Size& box,
                             TextHAlignment h, TextVAlignment v) {
    const float lh = metrics.lineHeight();
    const float block = lh * static_cast<float>(lines.size());
    float top = 0;
    // Text taller than the box sticks out equally at both ends: a block of 48 in a height of 40
    // starts at -4.
    if (v == TextVAlignment::CENTER) top = (box.height - block) / 2;
    if (v == TextVAlignment::BOTTOM) top = box.height - block;
    std::vector<Vec2> at;
    at.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        if (h == TextHAlignment::CENTER) x = (box.width - lines[i].width) / 2;
        if (h == TextHAlignment::RIGHT) x = box.width - lines[i].width;
        at.emplace_back(x, top + lh * static_cast<float>(i));
    }
    return at;
}

}  // namespace eng
