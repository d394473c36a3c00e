/*
 * Draws the part of a sprite that a percentage uncovers. The setters only store values, limited to
 * their ranges, and draw works out the shape afresh each time. shownPolygons gives the outlines in
 * coordinates from 0 to 1 across the sprite, through barPolygons or radialPolygon; lerpQuad then
 * maps each point to a position and texture coordinate on the sprite's quad. The sprite is held by
 * reference and not added as a child, so it serves as the source of texture, quad and colour.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/sprites/Sprite.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vec2 clamp01(const Vec2& v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

uint8_t mul255(uint8_t a, uint8_t b) {
    // The product is formed as unsigned, so it can't overflow eight bits, and the division rounds
    // down: 200 and 128 give 25600 / 255 = 100. A factor of 255 leaves the other value unchanged.
    return static_cast<uint8_t>(unsigned(a) * b / 255u);
}

// Interpolates a vertex of the sprite's quad at normalised (s, t), s left to right, t bottom up.
V2F_C4B_T2F lerpQuad(const V2F_C4B_T2F_Quad& q, const Vec2& st, const Color4B& colour) {
    const float s = st.x, t = st.y;
    // Blends along the bottom and top edges by s, then between the two by t. With u running from
    // 0.25 on the left to 0.75 on the right, s = 0.5 gives 0.5.
    auto mix = [&](float bl, float br, float tl, float tr) {
        return (bl * (1 - s) + br * s) * (1 - t) + (tl * (1 - s) + tr * s) * t;
    };
    V2F_C4B_T2F v;
    v.pos = Vec2(mix(q.bl.pos.x, q.br.pos.x, q.tl.pos.x, q.tr.pos.x),
                 mix(q.bl.pos.y, q.br.pos.y, q.tl.pos.y, q.tr.pos.y));
    v.u = mix(q.bl.u, q.br.u, q.tl.u, q.tr.u);
    v.v = mix(q.bl.v, q.br.v, q.tl.v, q.tr.v);
    v.color = colour;
    return v;
}

std::vector<Vec2> rectPolygon(float x0, float y0, float x1, float y1) {
    return {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::init() {
    return initWithSprite(nullptr);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_type = Type::RADIAL;
    m_percentage = 0;
    m_reverse = false;
    m_midpoint = Vec2(0.5f, 0.5f);
    m_barChangeRate = Vec2(1, 1);
    setSprite(sprite);
    return true;
}

void ProgressTimer::describe(std::string& out) const {
    char buf[96];
    std::snprintf(buf, sizeof buf, " type=%s percentage=%g", m_type == Type::RADIAL ? "radial" : "bar",
                  double(m_percentage));
    out += buf;
    if (m_reverse) out += " reverse=1";
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite.reset(sprite);
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Clamping does not reliably catch NaN, so it is dropped here and the previous percentage
    // stays.
    if (std::isnan(percentage)) return;
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = clamp01(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = clamp01(rate);
}

std::vector<std::vector<Vec2>> ProgressTimer::shownPolygons() const {
    if (m_type == Type::BAR) return barPolygons();
    std::vector<Vec2> radial = radialPolygon();
    if (radial.empty()) return {};
    return {radial};
}

std::vector<std::vector<Vec2>> ProgressTimer::barPolygons() const {
    const float alpha = m_percentage / 100;
    // Extent per axis: a rate of 0 keeps the axis full, 1 makes it follow the percentage.
    const Vec2 extent((1 - m_barChangeRate.x) + alpha * m_barChangeRate.x,
                      (1 - m_barChangeRate.y) + alpha * m_barChangeRate.y);
    // Centres the rectangle on the midpoint first. At 25 percent with rate (1, 0) and midpoint (0,
    // 0.5), the extent is (0.25, 1) and x runs from -0.125 to 0.125; the loop below shifts that to
    // 0 to 0.25.
    float lo[2] = {m_midpoint.x - extent.x / 2, m_midpoint.y - extent.y / 2};
    float hi[2] = {m_midpoint.x + extent.x / 2, m_midpoint.y + extent.y / 2};
    // Slid back inside the sprite, so a midpoint on an edge grows from that edge.
    for (int i = 0; i < 2; ++i) {
        if (lo[i] < 0) {
            hi[i] -= lo[i];
            lo[i] = 0;
        }
        if (hi[i] > 1) {
            lo[i] -= hi[i] - 1;
            hi[i] = 1;
        }
        // The extent is at most 1, so a shifted rectangle fits; this catches a low edge that
        // rounding has left just under 0.
        lo[i] = std::max(lo[i], 0.0f);
    }
    std::vector<std::vector<Vec2>> out;
    if (!m_reverse) {
        // An extent of 0 on either axis, as at 0 percent with a rate of 1, yields no polygon at
        // all.
        if (hi[0] > lo[0] && hi[1] > lo[1]) out.push_back(rectPolygon(lo[0], lo[1], hi[0], hi[1]));
        return out;
    }
    // Reversed: the sprite less the rectangle, as up to four strips.
    if (lo[0] > 0) out.push_back(rectPolygon(0, 0, lo[0], 1));
    // The side strips take the full height and the two below only the width between them, so no
    // strips overlap and a translucent sprite isn't blended twice.
    if (hi[0] < 1) out.push_back(rectPolygon(hi[0], 0, 1, 1));
    if (hi[0] > lo[0]) {
        if (lo[1] > 0) out.push_back(rectPolygon(lo[0], 0, hi[0], lo[1]));
        if (hi[1] < 1) out.push_back(rectPolygon(lo[0], hi[1], hi[0], 1));
    }
    return out;
}

std::vector<Vec2> ProgressTimer::radialPolygon() const {
    const float alpha = m_percentage / 100;
    if (alpha <= 0) return {};
    // A full turn is handled apart, because the end ray would fall back on the start ray and no
    // longer mark out the whole sprite.
    if (alpha >= 1) return rectPolygon(0, 0, 1, 1);
    const Vec2 m = m_midpoint;
    const float side = m_reverse ? -1.0f : 1.0f;
    // Angle from twelve o'clock in the direction of travel, in [0, 2pi).
    auto angleOf = [&](const Vec2& p) {
        // Passing x before y to atan2 puts zero straight up and makes the angle grow to the right;
        // side mirrors x for the other direction. From the centre, corner (1, 1) is at an eighth
        // of a turn and (1, 0) at three eighths.
        float a = std::atan2(side * (p.x - m.x), p.y - m.y);
        if (a < 0) a += kTwoPi;
        return a;
    };
    auto boundaryAt = [&](float a) {
        const Vec2 d(side * std::sin(a), std::cos(a));
        // Finds the nearest edge the ray meets, starting from a distance beyond any edge.
        // Components close to zero are skipped to avoid dividing by them; a unit direction has at
        // least one that is large enough.
        float t = 1e9f;
        const float eps = 1e-6f;
        if (d.x > eps) t = std::min(t, (1 - m.x) / d.x);
        if (d.x < -eps) t = std::min(t, -m.x / d.x);
        if (d.y > eps) t = std::min(t, (1 - m.y) / d.y);
        if (d.y < -eps) t = std::min(t, -m.y / d.y);
        t = std::max(t, 0.0f);
        return clamp01(m + d * t);
    };
    const float theta = alpha * kTwoPi;
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& c : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        if (c == m) continue;
        const float a = angleOf(c);
        // Both ends are left out because boundaryAt supplies the points at angle 0 and at theta.
        if (a > 0 && a < theta) corners.emplace_back(a, c);
    }
    // The corners were visited in a fixed order, but the outline must follow the sweep, or the
    // fan's triangles would cross.
    std::sort(
        corners.begin(), corners.end(),
        [](const std::pair<float, Vec2>& x, const std::pair<float, Vec2>& y) { return x.first < y.first; });
    // At 25 percent about the centre, unreversed, the outline is (0.5, 0.5), (0.5, 1), (1, 1), (1,
    // 0.5): the midpoint, the start ray, the one corner passed and the end ray.
    std::vector<Vec2> poly{m, boundaryAt(0)};
    for (const auto& c : corners) poly.push_back(c.second);
    poly.push_back(boundaryAt(theta));
    return poly;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world) {
    if (!m_sprite || !m_sprite->getTexture()) return;
    const std::vector<std::vector<Vec2>> polygons = shownPolygons();
    if (polygons.empty()) return;
    // The sprite's quad is built with the timer's own transform, so the picture follows the timer.
    const V2F_C4B_T2F_Quad q = m_sprite->quadFor(world);
    const Color3B& own = getDisplayedColor();
    const Color4B& sc = q.bl.color;
    const Color4B colour(mul255(own.r, sc.r), mul255(own.g, sc.g), mul255(own.b, sc.b),
                         mul255(getDisplayedOpacity(), sc.a));
    const Texture2D* tex = m_sprite->getTexture();
    // Bar parts and a full circle are rectangles; a sector may not be convex.
    const bool rectangles = m_type == Type::BAR || m_percentage >= 100;
    for (const std::vector<Vec2>& poly : polygons) {
        // The point count alone can't decide this: the 25 percent sector about the centre also has
        // four points, but they start at the midpoint and not at the bottom-left corner.
        if (rectangles && poly.size() == 4) {
            // Corners counter-clockwise from the bottom-left.
            V2F_C4B_T2F_Quad out;
            out.bl = lerpQuad(q, poly[0], colour);
            out.br = lerpQuad(q, poly[1], colour);
            out.tr = lerpQuad(q, poly[2], colour);
            out.tl = lerpQuad(q, poly[3], colour);
            renderer.drawQuad(tex, out);
            continue;
        }
        // A fan about the first point; each triangle as a quad with its last corner doubled.
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            // An outline of n points gives n - 2 triangles; four points give 0, 1, 2 and 0, 2, 3.
            V2F_C4B_T2F_Quad out;
            out.bl = lerpQuad(q, poly[0], colour);
            out.br = lerpQuad(q, poly[i], colour);
            out.tl = lerpQuad(q, poly[i + 1], colour);
            out.tr = out.tl;
            renderer.drawQuad(tex, out);
        }
    }
}

}  // namespace eng
