/*
 * Defines the plain value types and callback signatures that engine code shares: points, sizes,
 * rectangles, colours, and member-function pointers on Ref. Default values are zero geometry and
 * white. The classes named in the callback types are only declared, so this header need not
 * include theirs. A method of a Ref subclass becomes a callback through the selector macros, and
 * must then be called on an object that really is of that subclass.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

class Ref;
class Node;
class HttpClient;
class HttpResponse;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison: values that differ only by rounding are unequal. Size and Rect compare the
    // same way.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Length of the difference vector: between (4, 6) and (1, 2) it is (3, 4), so 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    // All four edges count as inside: Rect(10, 0, 20, 5) contains x = 10 and x = 30. A negative
    // width or height puts the maximum below the minimum, so no point is inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // False only when one rectangle lies wholly past the other on some axis. The strict < lets
        // touching edges count, so x ranges 0..10 and 10..20 meet.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

namespace colors {
constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B BLACK{0, 0, 0};
constexpr Color3B RED{255, 0, 0};
constexpr Color3B GREEN{0, 255, 0};
constexpr Color3B YELLOW{255, 255, 0};
}  // namespace colors

// Target/selector callbacks: a member function of any Ref subclass, cast to these.
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_MenuHandler = void (Ref::*)(Ref*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_HttpResponse = void (Ref::*)(HttpClient*, HttpResponse*);

// static_cast picks the overload with the matching signature and fails to compile when there is
// none. The argument must be qualified, as in Class::method, with a class derived from Ref; the
// leading ::eng lets the macros work from any namespace.
#define schedule_selector(s) static_cast<::eng::SEL_SCHEDULE>(&s)
#define callfunc_selector(s) static_cast<::eng::SEL_CallFunc>(&s)
#define callfuncN_selector(s) static_cast<::eng::SEL_CallFuncN>(&s)
#define callfuncND_selector(s) static_cast<::eng::SEL_CallFuncND>(&s)
#define menu_selector(s) static_cast<::eng::SEL_MenuHandler>(&s)
#define callfuncO_selector(s) static_cast<::eng::SEL_CallFuncO>(&s)
#define httpresponse_selector(s) static_cast<::eng::SEL_HttpResponse>(&s)

}  // namespace eng
