/*
 * Composes, inverts and applies affine maps, returning new values and changing none in place.
 * Points act as row vectors multiplied from the left, which is why concat() applies its first
 * argument first.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

AffineTransform AffineTransform::rotationDegrees(float degrees) {
    // With y up a positive angle turns counter-clockwise, hence the minus. For 90 degrees cs is
    // about 0 and sn is -1, so (0, 1) maps to about (1, 0).
    const float r = -degrees * static_cast<float>(M_PI) / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
    // Moving by 10 and then scaling by 2 gives tx = 20; the other order gives 10.
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    // The finite check also catches NaN and overflow, which the comparison with 0 lets through.
    if (det == 0 || !std::isfinite(det)) return identity();
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {applyToPoint({r.getMinX(), r.getMinY()}), applyToPoint({r.getMaxX(), r.getMinY()}),
                       applyToPoint({r.getMinX(), r.getMaxY()}), applyToPoint({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
