/*
 * Paints simple pictures into RGBA byte buffers on the CPU. render allocates the buffer, fills it,
 * draws the border over the fill and adds the label last, because later writes replace earlier
 * ones. Text takes the same path as flat areas: drawText turns glyphs into rectangles and hands
 * each to fillRect, which does the clipping for everything here. No state is kept between calls.
 */
#include "engine/sprites/PlaceholderArt.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_easy_font.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {
namespace placeholder_art {

void fillRect(std::vector<uint8_t>& px, int w, int h, int x0, int y0, int x1, int y1, Color4B c) {
    // The cast comes first so that the product is computed in size_t rather than int. A buffer too
    // short for w x h is left untouched.
    if (px.size() < static_cast<size_t>(w) * h * 4) return;
    // Clipping may leave an empty range, and then nothing is written. With w = 10, columns -3 to 4
    // become 0 to 4, so columns 0..3 are filled.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, w), y1 = std::min(y1, h);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // Overwrites all four channels, alpha included; nothing is blended.
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
}

int drawText(std::vector<uint8_t>& rgba, int width, int height, int x, int y, const std::string& text,
             Color4B colour) {
    if (rgba.size() < static_cast<size_t>(width) * height * 4) return 0;
    std::string ascii(text.substr(0, 200));
    for (char& ch : ascii)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7e) ch = '?';
    struct Vertex {
        float x, y, z;
        unsigned char c[4];
    };
    static_assert(sizeof(Vertex) == 16, "stb_easy_font vertex layout");
    // Room for 20 quads per character, plus one quad so the buffer is not empty for empty text.
    // "abc" gets 244 vertices, or 61 quads.
    std::vector<Vertex> buf(ascii.size() * 80 + 4);
    int quads = stb_easy_font_print(static_cast<float>(x), static_cast<float>(y), &ascii[0], nullptr,
                                    buf.data(), static_cast<int>(buf.size() * sizeof(Vertex)));
    for (int q = 0; q < quads; ++q) {
        const Vertex* v = &buf[static_cast<size_t>(q) * 4];
        // The glyph quads are upright rectangles, so their extremes describe them whatever the
        // corner order.
        float minX = std::min({v[0].x, v[1].x, v[2].x, v[3].x});
        float maxX = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
        float minY = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
        float maxY = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
        fillRect(rgba, width, height, static_cast<int>(std::lround(minX)),
                 static_cast<int>(std::lround(minY)), static_cast<int>(std::lround(maxX)),
                 static_cast<int>(std::lround(maxY)), colour);
    }
    // Measures the whole text, including any part clipped at the edge.
    return stb_easy_font_width(&ascii[0]);
}

std::vector<uint8_t> render(int width, int height, Color3B colour, const std::string& label, uint8_t alpha) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    fillRect(px, width, height, 0, 0, width, height, Color4B(colour.r, colour.g, colour.b, alpha));
    // Three fifths of each channel, so 200 becomes 120. The product is an int and does not wrap at
    // 255.
    Color4B frame(static_cast<uint8_t>(colour.r * 3 / 5), static_cast<uint8_t>(colour.g * 3 / 5),
                  static_cast<uint8_t>(colour.b * 3 / 5), alpha);
    fillRect(px, width, height, 0, 0, width, 1, frame);
    fillRect(px, width, height, 0, height - 1, width, height, frame);
    fillRect(px, width, height, 0, 0, 1, height, frame);
    fillRect(px, width, height, width - 1, 0, width, height, frame);
    if (width >= 16 && height >= 12 && !label.empty()) {
        // Dark text on light colours, light text on dark ones.
        int luma = (colour.r * 299 + colour.g * 587 + colour.b * 114) / 1000;
        // The weights add up to 1000, so luma stays within 0..255. For (200, 100, 50) it is 124,
        // which gives white ink. The ink is opaque whatever alpha is.
        Color4B ink = luma > 128 ? Color4B(0, 0, 0, 255) : Color4B(255, 255, 255, 255);
        drawText(px, width, height, 3, 3, label, ink);
    }
    return px;
}

}  // namespace placeholder_art
}  // namespace eng
