#include "DoorArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/sprites/PlaceholderArt.h"

namespace door_art {
namespace {

using eng::Color3B;
using eng::Color4B;
using Pixels = std::vector<uint8_t>;
namespace art = eng::placeholder_art;

const Color4B kInk(20, 20, 20, 255);
const Color4B kWhite(255, 255, 255, 255);

void put(Pixels& px, int w, int h, int x, int y, Color4B c) {
    // This clipping lets disc, ring and word work with coordinates beyond the edges.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void disc(Pixels& px, int w, int h, float cx, float cy, float r, Color4B c) {
    // The box is one pixel larger on each side because the casts cut off fractions. The test uses
    // pixel centres, hence the 0.5, and gives a hard edge without blending.
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
            if ((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r)
                put(px, w, h, x, y, c);
}

void ring(Pixels& px, int w, int h, float cx, float cy, float r0, float r1, Color4B c) {
    // Scans the whole picture rather than a box around the ring; both radii count as inside.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
            if (d >= r0 && d <= r1) put(px, w, h, x, y, c);
        }
}

void frame(Pixels& px, int w, int h, int x0, int y0, int x1, int y1, int t, Color4B c) {
    // The strips grow inwards from the given edges, so the frame stays within x0..x1 and y0..y1 as
    // long as t is no larger than the box.
    art::fillRect(px, w, h, x0, y0, x1, y0 + t, c);
    art::fillRect(px, w, h, x0, y1 - t, x1, y1, c);
    art::fillRect(px, w, h, x0, y0, x0 + t, y1, c);
    art::fillRect(px, w, h, x1 - t, y0, x1, y1, c);
}

int textWidth(const std::string& text) {
    // The drawn probe is discarded and only the width returned by drawText matters, so the ink
    // colour has no effect.
    Pixels probe(static_cast<size_t>(text.size() * 7 + 2) * 12 * 4, 0);
    return art::drawText(probe, static_cast<int>(text.size()) * 7 + 2, 12, 0, 0, text, kInk);
}

// The built-in small font scaled by a whole factor, centred on (cx, cy).
void word(Pixels& px, int w, int h, int cx, int cy, const std::string& text, int scale, Color4B ink) {
    const int tw = static_cast<int>(text.size()) * 7 + 2, th = 12;
    Pixels small(static_cast<size_t>(tw) * th * 4, 0);
    art::drawText(small, tw, th, 0, 0, text, kWhite);
    // The measured width is used for centring, not tw, which includes spare columns. With a width
    // of 20, scale 3 and cx = 100, the text starts at 100 - 30 = 70. Vertically it starts 5 font
    // rows above cy.
    const int x0 = cx - textWidth(text) * scale / 2, y0 = cy - 5 * scale;
    for (int sy = 0; sy < th; ++sy)
        for (int sx = 0; sx < tw; ++sx)
            if (small[(static_cast<size_t>(sy) * tw + sx) * 4 + 3])
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        put(px, w, h, x0 + sx * scale + dx, y0 + sy * scale + dy, ink);
}

// The largest whole scale at which the text fits the box.
int fitScale(const std::string& text, int w, int h) {
    // The text may take 90% of the width and 80% of the height, counting 12 rows per unit of
    // scale. In a 170 by 100 box, a text 20 wide stops at 6, because 12 * 7 = 84 exceeds 80. Scale
    // 1 is returned even if that doesn't fit, and the height test ends the loop for a text of zero
    // width.
    const int tw = textWidth(text);
    int scale = 1;
    while (tw * (scale + 1) <= w * 9 / 10 && 12 * (scale + 1) <= h * 8 / 10) ++scale;
    return scale;
}

Pixels flat(int w, int h, Color4B c) {
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    art::fillRect(px, w, h, 0, 0, w, h, c);
    return px;
}

Color4B opaque(Color3B c) {
    return Color4B(c.r, c.g, c.b, 255);
}

// A die face with the pips of `face` + 1.
Pixels die(int w, int h, int face) {
    // `face` counts from 0, so callers with a one-based value subtract 1 first. The outer 2 pixels
    // stay transparent.
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    art::fillRect(px, w, h, 2, 2, w - 2, h - 2, Color4B(250, 248, 240, 255));
    frame(px, w, h, 2, 2, w - 2, h - 2, 2, kInk);
    // Pips sit on a grid at a quarter, half and three quarters of the width: for w = 88 that is
    // 22, 44 and 66, with a radius of 8.
    const float s = static_cast<float>(w) / 4, c = static_cast<float>(w) / 2, r = static_cast<float>(w) / 11;
    // The faces with one and four pips are red.
    const Color4B pip = face == 0 || face == 3 ? Color4B(200, 20, 30, 255) : kInk;
    std::vector<std::pair<float, float>> at;
    const float lo = c - s, hi = c + s;
    switch (face + 1) {
        case 1:
            at = {{c, c}};
            break;
        case 2:
            at = {{lo, lo}, {hi, hi}};
            break;
        case 3:
            at = {{lo, lo}, {c, c}, {hi, hi}};
            break;
        case 4:
            at = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
            break;
        case 5:
            at = {{lo, lo}, {hi, lo}, {c, c}, {lo, hi}, {hi, hi}};
            break;
        // Six pips, but also whatever face lies outside 0 to 4; render lets only 0 to 5 through.
        default:
            at = {{lo, lo}, {hi, lo}, {lo, c}, {hi, c}, {lo, hi}, {hi, hi}};
            break;
    }
    // The grid was computed from the width, so y is stretched by h / w: at 88 by 110, 22 becomes
    // 27.5. The radius is not stretched, which keeps pips round. The single pip is 1.6 times
    // larger.
    for (const auto& p : at) disc(px, w, h, p.first, p.second * h / w, face == 0 ? r * 1.6f : r, pip);
    return px;
}

Pixels chip(int w, int h, int index) {
    static const Color4B kColours[] = {Color4B(60, 140, 220, 255), Color4B(40, 170, 90, 255),
                                       Color4B(220, 140, 30, 255), Color4B(200, 40, 60, 255),
                                       Color4B(130, 60, 190, 255)};
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    // The centre uses half the width on both axes, so the chip sits in the middle only of a square
    // picture.
    const float c = static_cast<float>(w) / 2, r = c - 1;
    // The colours repeat every five chips. Index 0 takes entry 4, the last one, index 1 takes
    // entry 0, and index 5 is back at entry 4.
    disc(px, w, h, c, c, r, kColours[(index + 4) % 5]);
    ring(px, w, h, c, c, r * 0.72f, r * 0.82f, kWhite);
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.14159f / 4;
        // Eight dots, 45 degrees apart. Each reaches from 0.83 r to 0.99 r, which fits between the
        // white ring ending at 0.82 r and the chip's edge.
        disc(px, w, h, c + std::cos(a) * r * 0.91f, c + std::sin(a) * r * 0.91f, r * 0.08f, kWhite);
    }
    return px;
}

Pixels coin(int w, int h, bool red) {
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    const float c = static_cast<float>(w) / 2;
    // As in chip, one pixel is kept free at the rim and the centre comes from the width alone.
    disc(px, w, h, c, c, c - 1, red ? Color4B(210, 20, 30, 255) : Color4B(25, 25, 25, 255));
    ring(px, w, h, c, c, c * 0.55f, c * 0.7f, Color4B(240, 200, 80, 255));
    return px;
}

// The Bau Cua dish and its cover: round, so the part of them the board's top edge puts under the
// notice banner reads as a bowl tucked behind it rather than one box cut by another.
Pixels plate(int w, int h, Color3B colour) {
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    // The smaller half decides the radius, so the circle fits in a picture that isn't square.
    const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(cx, cy) - 1;
    disc(px, w, h, cx, cy, r, opaque(colour));
    // The rim is the outer tenth of the radius in the same colour at half brightness, painted over
    // the disc.
    ring(px, w, h, cx, cy, r * 0.9f, r, Color4B(colour.r / 2, colour.g / 2, colour.b / 2, 255));
    return px;
}

Pixels cover(int w, int h, Color3B colour) {
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(cx, cy) - 1;
    disc(px, w, h, cx, cy, r, opaque(colour));
    ring(px, w, h, cx, cy, r * 0.6f, r * 0.66f, Color4B(colour.r / 2, colour.g / 2, colour.b / 2, 255));
    // A small gold knob in the middle, with the darker band around it, tells the cover from the
    // plate.
    disc(px, w, h, cx, cy, r * 0.18f, Color4B(240, 200, 80, 255));
    return px;
}

struct Zone {
    int x, y, w, h;  // centre in the board's coordinates (y up) and size
    std::string text;
};

// A board with each door's zone, framed and named, where the view puts the door's glow.
Pixels board(int w, int h, Color4B felt, const std::vector<Zone>& zones) {
    Pixels px = flat(w, h, felt);
    frame(px, w, h, 0, 0, w, h, 6, Color4B(120, 80, 30, 255));
    for (const Zone& z : zones) {
        // Zones have y going up while pixel rows go down, so the upper edge comes from y + h / 2.
        // In a picture 500 high, a zone at y = 343 with height 110 spans rows 102 to 212.
        const int x0 = z.x - z.w / 2, x1 = z.x + z.w / 2, top = h - (z.y + z.h / 2),
                  bottom = h - (z.y - z.h / 2);
        // Halving the felt colour and adding 40 gives at most 167, so a channel can't overflow.
        // Channels below 80 come out lighter than the felt and those above come out darker.
        art::fillRect(px, w, h, x0, top, x1, bottom,
                      Color4B(felt.r / 2 + 40, felt.g / 2 + 40, felt.b / 2 + 40, 255));
        frame(px, w, h, x0, top, x1, bottom, 3, Color4B(250, 220, 120, 255));
        word(px, w, h, z.x, h - z.y, z.text, fitScale(z.text, z.w, z.h), Color4B(255, 240, 200, 255));
    }
    return px;
}

// Bau Cua: the art of each door centred at the door's place + (-45, -70).
std::vector<Zone> bauCuaZones() {
    static const char* const kFaces[] = {"NAI", "BAU", "GA", "CA", "CUA", "TOM"};
    std::vector<Zone> zones;
    zones.push_back({175 - 45, 413 - 70, 250, 110, kFaces[0]});
    zones.push_back({708 - 45, 413 - 70, 250, 110, kFaces[1]});
    // Doors 2 to 5 are centred at x = 100, 298, 496 and 694; with a width of 170 that leaves 28
    // pixels between neighbours.
    for (int d = 2; d < 6; ++d) zones.push_back({145 + 198 * (d - 2) - 45, 277 - 70, 170, 100, kFaces[d]});
    // Doors 6 to 14 carry their own number as the label. Their centres run from x = 45 to 749 in
    // steps of 88, so boxes 76 wide stand 12 apart.
    for (int d = 6; d < 15; ++d) zones.push_back({88 * d - 438 - 45, 166 - 70, 76, 64, std::to_string(d)});
    return zones;
}

// Xoc dia: each door's art centred at the door's place + (-40, -30).
std::vector<Zone> xocDiaZones() {
    // The offsets are left written out so that the first number of each pair remains the door's
    // place. "CHAN", for example, ends up centred at (300, 167).
    return {{340 - 40, 197 - 30, 210, 160, "CHAN"}, {575 - 40, 196 - 30, 210, 160, "LE"},
            {137 - 40, 281 - 30, 170, 110, "4 DO"}, {137 - 40, 116 - 30, 170, 110, "4 DEN"},
            {777 - 40, 115 - 30, 170, 110, "3 DO"}, {777 - 40, 281 - 30, 170, 110, "3 DEN"}};
}

const std::map<std::string, std::string>& words() {
    // Built on the first call and shared afterwards. Keys must equal the full resource name, and
    // an entry with an empty text still gets a framed picture, just without a word.
    static const std::map<std::string, std::string> kWords = {
        {"game/btn_huycuoc.png", "HUY CUOC"},
        {"game/button_datx2.png", "X2"},
        {"game/baucua/btn_history.png", "LS"},
        {"game/baucua/text_lichsu.png", "LICH SU"},
        {"game/bt_close.png", "X"},
        {"game/baucua/thongBao.png", ""},
        {"game/xocdia/slot_id_0_select.png", "4 DO"},
        {"game/xocdia/slot_id_1_select.png", "4 DEN"},
        {"game/xocdia/slot_id_2_select.png", "3 DO"},
        {"game/xocdia/slot_id_3_select.png", "3 DEN"},
        {"game/xocdia/slot_id_5_select.png", "CHAN"},
        {"game/xocdia/slot_id_6_select.png", "LE"},
    };
    return kWords;
}

// A border of `t` pixels around a transparent middle: frames laid over what shows through them.
Pixels ring(int w, int h, Color3B colour, int t) {
    // The buffer starts out all zero, so whatever the loop skips stays transparent. This overload
    // makes a rectangular frame in a new picture; the one with radii draws a circle into an
    // existing one.
    Pixels px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < t || y < t || x >= w - t || y >= h - t)
                put(px, w, h, x, y, Color4B(colour.r, colour.g, colour.b, 255));
    return px;
}

bool indexed(const std::string& name, const std::string& prefix, int& index) {
    // At least five characters must follow the prefix: one digit and ".png".
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < prefix.size() + 5) return false;
    const std::string rest = name.substr(prefix.size());
    if (rest.size() < 5 || rest.compare(rest.size() - 4, 4, ".png") != 0) return false;
    const std::string digits = rest.substr(0, rest.size() - 4);
    // Only one or two digits pass, so a longer name sharing the prefix is refused and stoi can't
    // fail or overflow. `index` is written only on success.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    index = std::stoi(digits);
    return true;
}

}  // namespace

bool render(const std::string& name, int w, int h, Color3B colour, std::vector<uint8_t>& out) {
    // Shared by the numbered families below. It may hold a number from a failed range check, but
    // each condition reads it only after its own call to indexed has succeeded.
    int i = 0;
    if ((indexed(name, "game/baucua/r", i) || indexed(name, "game/baucua/ls", i)) && i < 6) {
        out = die(w, h, i);
        return true;
    }
    if (name == "game/minipoker/bg_chequanbai.png") {
        out = ring(w, h, colour, 8);
        return true;
    }
    // Tai Xiu dice are named by their value.
    if (indexed(name, "game/taixiu/dice/", i) && i >= 1 && i <= 6) {
        // The file number is the value shown, from 1 to 6, while die counts from 0: 6 becomes face
        // 5.
        out = die(w, h, i - 1);
        return true;
    }
    if (indexed(name, "game/baucua/chip", i) && i >= 1) {
        out = chip(w, h, i - 1);
        return true;
    }
    if (indexed(name, "game/xocdia/r", i) && i < 2) {
        // Number 0 is the red coin and 1 the black one.
        out = coin(w, h, i == 0);
        return true;
    }
    if (name == "game/xocdia/timeLine.png") {
        out.assign(static_cast<size_t>(w) * h * 4, 0);
        // A circular band over a transparent picture: for w = 100 it runs from radius 42 to 49,
        // one pixel short of the side.
        ring(out, w, h, w / 2.0f, h / 2.0f, w * 0.42f, w * 0.5f - 1, opaque(colour));
        return true;
    }
    if (name == "game/baucua/icon_dia.png") {
        out = plate(w, h, colour);
        return true;
    }
    if (name == "game/baucua/icon_bat.png" || name == "game/baucua/icon_batxoc.png") {
        out = cover(w, h, colour);
        return true;
    }
    if (name == "game/baucua/bg_banchoi.png") {
        out = board(w, h, opaque(colour), bauCuaZones());
        return true;
    }
    if (name == "game/xocdia/banchoi.png") {
        out = board(w, h, opaque(colour), xocDiaZones());
        return true;
    }
    auto it = words().find(name);
    // An unknown name leaves `out` as the caller passed it.
    if (it == words().end()) return false;
    out = flat(w, h, opaque(colour));
    frame(out, w, h, 0, 0, w, h, 2, Color4B(colour.r / 2, colour.g / 2, colour.b / 2, 255));
    // The label is sized against the whole picture, and fitScale's margins keep it off the 2-pixel
    // frame unless even scale 1 is too large.
    if (!it->second.empty()) word(out, w, h, w / 2, h / 2, it->second, fitScale(it->second, w, h), kWhite);
    return true;
}

}  // namespace door_art
