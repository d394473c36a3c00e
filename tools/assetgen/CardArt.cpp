/*
 * Draws playing cards and large words into RGBA pixel buffers. renderCard reads the suit and rank
 * out of a file name and hands the buffer to renderBack or renderFace, which lay fills, borders,
 * text and suit shapes over one another, so the order of calls decides what stays visible. The
 * suit numbers from suitOf tie the name to both the shape in inSuit and the ink colour in
 * renderFace. renderWord takes its background from the placeholder art and adds its text through
 * the same scaled-font routine as the card ranks.
 */
#include "CardArt.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/PlaceholderArt.h"

namespace card_art {
namespace {

using eng::Color4B;
using Pixels = std::vector<uint8_t>;
namespace art = eng::placeholder_art;

void put(Pixels& px, int w, int h, int x, int y, Color4B c) {
    // Pixels outside the picture are dropped, so callers may draw shapes or text that run over an
    // edge.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Text of the small built-in font, scaled by a whole factor, with its top-left at (x, y).
void bigText(Pixels& px, int w, int h, int x, int y, const std::string& text, int scale, Color4B ink) {
    const int tw = static_cast<int>(text.size()) * 7 + 2, th = 12;
    // The text goes first into a transparent scratch picture of 7 columns per character plus 2.
    // Its non-zero alpha then serves as a mask: each marked pixel becomes a scale by scale block
    // of ink, so the white used here doesn't reach the result.
    Pixels small(static_cast<size_t>(tw) * th * 4, 0);
    art::drawText(small, tw, th, 0, 0, text, Color4B(255, 255, 255, 255));
    for (int sy = 0; sy < th; ++sy)
        for (int sx = 0; sx < tw; ++sx)
            if (small[(static_cast<size_t>(sy) * tw + sx) * 4 + 3])
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        put(px, w, h, x + sx * scale + dx, y + sy * scale + dy, ink);
}

// Width in pixels of text at scale 1.
int textWidth(const std::string& text) {
    // The width is what drawText returns; the probe has the same size as the scratch picture in
    // bigText and is thrown away.
    Pixels probe(static_cast<size_t>(text.size() * 7 + 2) * 12 * 4, 0);
    return art::drawText(probe, static_cast<int>(text.size()) * 7 + 2, 12, 0, 0, text, Color4B(0, 0, 0, 255));
}

// Is (u, v) inside the suit shape, both in -1..1 with v down?
bool inSuit(int suit, float u, float v) {
    auto disc = [](float x, float y, float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    switch (suit) {
        case 2:  // diamond
            // The points lie at u = ±0.75 and v = ±1, which makes the diamond taller than it is
            // wide.
            return std::fabs(u) / 0.75f + std::fabs(v) <= 1.0f;
        case 3: {  // heart
            if (disc(u, v, -0.45f, -0.35f, 0.5f) || disc(u, v, 0.45f, -0.35f, 0.5f)) return true;
            // Below the two lobes a triangle narrows from a half-width of 0.93 at v = -0.35 to a
            // tip at v = 0.95.
            return v >= -0.35f && v <= 0.95f && std::fabs(u) <= 0.93f * (0.95f - v) / 1.3f;
        }
        case 0: {  // spade: a heart upside down, with a stem
            if (disc(u, v, -0.45f, 0.2f, 0.45f) || disc(u, v, 0.45f, 0.2f, 0.45f)) return true;
            if (v <= 0.2f && v >= -0.95f && std::fabs(u) <= 0.88f * (v + 0.95f) / 1.15f) return true;
            // The stem flares from a half-width of 0.1 at v = 0.3 to about 0.39 at v = 0.95.
            return v >= 0.3f && v <= 0.95f && std::fabs(u) <= 0.1f + (v - 0.3f) * 0.45f;
        }
        default: {  // club
            if (disc(u, v, 0, -0.5f, 0.38f) || disc(u, v, -0.48f, 0.12f, 0.38f) ||
                disc(u, v, 0.48f, 0.12f, 0.38f))
                return true;
            // The stem keeps a half-width of 0.1 down to v = 0.5 and only then widens, to about
            // 0.42 at the foot.
            return v >= -0.1f && v <= 0.95f && std::fabs(u) <= 0.1f + std::max(0.0f, v - 0.5f) * 0.7f;
        }
    }
}

void suitAt(Pixels& px, int w, int h, int suit, int cx, int cy, int size, Color4B ink) {
    // size must be at least 2, or half is 0 and the divisions below become 0 / 0; the callers pass
    // no less than 5. The shape covers 2 * half + 1 pixels each way, so size 8 gives 9.
    const int half = size / 2;
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x)
            if (inSuit(suit, static_cast<float>(x) / half, static_cast<float>(y) / half))
                put(px, w, h, cx + x, cy + y, ink);
}

// The numbers must agree with the cases of inSuit and with renderFace, which treats 2 and up as
// red. Words are matched exactly as spelled here; the -1 for others has to be caught before
// drawing, since inSuit would take it for a club.
int suitOf(const std::string& word) {
    if (word == "spade") return 0;
    if (word == "club") return 1;
    if (word == "diamon") return 2;
    if (word == "heart") return 3;
    return -1;
}

void border(Pixels& px, int w, int h, int inset, int thickness, Color4B c) {
    art::fillRect(px, w, h, inset, inset, w - inset, inset + thickness, c);
    art::fillRect(px, w, h, inset, h - inset - thickness, w - inset, h - inset, c);
    art::fillRect(px, w, h, inset, inset, inset + thickness, h - inset, c);
    art::fillRect(px, w, h, w - inset - thickness, inset, w - inset, h - inset, c);
}

// Rounded corners: the four corner pixels of each side go transparent.
void roundCorners(Pixels& px, int w, int h, int r) {
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x) {
            // Distances run from the pixel's centre to the centre of the corner's arc. With r = 4,
            // pixel (0, 0) gives 12.25 + 12.25 = 24.5, above 16, and is cleared; (1, 1) gives 12.5
            // and stays. This has to be the last drawing step, as a later fill would make the
            // corners opaque again.
            const float dx = static_cast<float>(r - x) - 0.5f, dy = static_cast<float>(r - y) - 0.5f;
            if (dx * dx + dy * dy <= static_cast<float>(r * r)) continue;
            for (auto [cx, cy] :
                 {std::pair<int, int>{x, y}, {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}})
                put(px, w, h, cx, cy, Color4B(0, 0, 0, 0));
        }
}

void renderBack(Pixels& px, int w, int h, eng::Color3B colour) {
    const Color4B base(colour.r, colour.g, colour.b, 255);
    art::fillRect(px, w, h, 0, 0, w, h, Color4B(250, 250, 250, 255));
    // m is the width of the pale margin left around the coloured field: 10 pixels for a card 140
    // wide.
    const int m = std::max(2, w / 14);
    art::fillRect(px, w, h, m, m, w - m, h - m, base);
    // A lattice of lighter diagonals inside the frame.
    const int step = std::max(4, w / 10);
    for (int y = m; y < h - m; ++y)
        for (int x = m; x < w - m; ++x)
            if ((x + y) % step == 0 || (x - y + 4 * h) % step == 0)
                put(px, w, h, x, y, Color4B(205, 90, 70, 255));
    border(px, w, h, m + std::max(1, m / 2), std::max(1, m / 3), Color4B(255, 214, 102, 255));
    // A plain medallion in the middle.
    const int mw = w / 4, mh = h / 5;
    art::fillRect(px, w, h, w / 2 - mw - 2, h / 2 - mh - 2, w / 2 + mw + 2, h / 2 + mh + 2,
                  Color4B(255, 214, 102, 255));
    art::fillRect(px, w, h, w / 2 - mw, h / 2 - mh, w / 2 + mw, h / 2 + mh, base);
    roundCorners(px, w, h, std::max(2, w / 16));
}

void renderFace(Pixels& px, int w, int h, int suit, const std::string& rank) {
    art::fillRect(px, w, h, 0, 0, w, h, Color4B(253, 253, 253, 255));
    border(px, w, h, 0, std::max(1, w / 60), Color4B(120, 120, 120, 255));
    const bool red = suit >= 2;
    const Color4B ink = red ? Color4B(208, 0, 0, 255) : Color4B(17, 17, 17, 255);
    const int scale = std::max(1, w / 32);
    const int pad = std::max(2, w / 20);
    // Rank and a small suit in the top-left corner and, the same, in the bottom-right one.
    bigText(px, w, h, pad, pad, rank, scale, ink);
    const int small = std::max(5, w / 6);
    // The suit's top edge falls 9 * scale below the rank's top. At w = 160, scale is 5, pad 8 and
    // small 26, so the rank starts at y = 8 and the suit is centred at 8 + 40 + 13 + 5 = 66.
    suitAt(px, w, h, suit, pad + small / 2, pad + 8 * scale + small / 2 + scale, small, ink);
    const int rankW = textWidth(rank) * scale;
    // Placed from the bottom up: the suit, a gap of one scale, then 7 * scale for the rank. Unlike
    // on a printed card, this corner is not turned upside down.
    bigText(px, w, h, w - pad - rankW, h - pad - 7 * scale - small - scale, rank, scale, ink);
    suitAt(px, w, h, suit, w - pad - small / 2, h - pad - small / 2, small, ink);
    // The big suit in the centre.
    suitAt(px, w, h, suit, w / 2, h / 2, std::max(8, w * 45 / 100), ink);
    roundCorners(px, w, h, std::max(2, w / 16));
}

}  // namespace

bool renderCard(const std::string& baseName, int width, int height, eng::Color3B colour,
                std::vector<uint8_t>& out) {
    // The buffer is sized and cleared before the name is looked at, so a false result still leaves
    // `out` replaced by a transparent picture.
    out.assign(static_cast<size_t>(width) * height * 4, 0);
    if (baseName == "baiup2.png") {
        renderBack(out, width, height, colour);
        return true;
    }
    const std::string prefix = "Cards_";
    // The length test makes sure the subtraction below can't wrap around. The last four characters
    // are cut off without being compared to anything.
    if (baseName.rfind(prefix, 0) != 0 || baseName.size() < prefix.size() + 4) return false;
    const std::string rest =
        baseName.substr(prefix.size(), baseName.size() - prefix.size() - 4);  // no ".png"
    // "Cards_spade_10.png" leaves "spade_10", which splits at 5 into suit 0 and rank "10". The
    // rank is not checked and is drawn as it stands.
    const size_t cut = rest.find('_');
    if (cut == std::string::npos) return false;
    const int suit = suitOf(rest.substr(0, cut));
    if (suit < 0) return false;
    renderFace(out, width, height, suit, rest.substr(cut + 1));
    return true;
}

std::vector<uint8_t> renderWord(int width, int height, eng::Color3B colour, const std::string& word) {
    Pixels px = art::render(width, height, colour, "");
    // Weighted brightness from 0 to 255 picks an ink that stands out: pure red gives 76 and so
    // white text, while a grey of 200 gets dark text.
    const int luma = (colour.r * 299 + colour.g * 587 + colour.b * 114) / 1000;
    const Color4B ink = luma > 128 ? Color4B(20, 20, 20, 255) : Color4B(255, 255, 255, 255);
    const int tw = std::max(1, textWidth(word));
    // For a 100 by 40 picture and a word 20 wide, min(92 / 20, 36 / 10) is 3, which puts the text
    // at x = 20, y = 9. The scale stays at least 1, so a word too long for the picture is clipped
    // by put.
    const int scale = std::max(1, std::min((width - 8) / tw, (height - 4) / 10));
    const int x = (width - tw * scale) / 2;
    const int y = (height - 7 * scale) / 2;
    bigText(px, width, height, x, y, word, scale, ink);
    return px;
}

}  // namespace card_art
