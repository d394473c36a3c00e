#pragma once

#include "engine/base/Types.h"

namespace eng {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static constexpr AffineTransform identity() { return AffineTransform(); }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees (y up).
    static AffineTransform rotationDegrees(float degrees);

    // The map that applies `first`, then `second`.
    static AffineTransform concat(const AffineTransform& first, const AffineTransform& second);

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // Inverse; a singular map inverts to the identity.
    AffineTransform invert() const;
    Vec2 applyToPoint(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Size applyToSize(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // Axis-aligned bounding box of the mapped rectangle.
    Rect applyToRect(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace eng
