/*
 * Shades a rectangle by giving each of its four corners a colour between a start and an end value.
 * The inherited draw calls cornerColors each time, so changes to colours, opacities or vector show
 * on the next draw.
 */
#include "engine/scene/LayerGradient.h"

#include <cmath>

namespace eng {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(700, 0));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new LayerGradient();
    if (!layer->initWithColors(start, end, vector)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerGradient::initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector) {
    // The node opacity starts at 255 because start and end alpha are kept apart; it later scales
    // both.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255))) return false;
    m_startColor = Color3B(start.r, start.g, start.b);
    m_endColor = Color3B(end.r, end.g, end.b);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    return true;
}

void LayerGradient::cornerColors(Color4B out[4]) const {
    const float len = m_vector.length();
    // A zero vector can't be normalised, so it falls back to straight down, with the start colour
    // at the top.
    Vec2 u = len > 0 ? m_vector / len : Vec2(0, -1);
    // This is the largest projection a corner can have on u, so t runs from 0 to 1. For (1, 1) the
    // bottom-left gets 0, the top-right 1 and the other two 0.5.
    const float span = std::fabs(u.x) + std::fabs(u.y);
    const float opacity = getDisplayedOpacity() / 255.0f;
    auto lerp = [](uint8_t a, uint8_t b, float t) {
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    // Corners relative to the centre, scaled to [-1, 1]; t = 0 at the start end of the vector.
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const float t = ((corners[i].x * u.x + corners[i].y * u.y) / span + 1) / 2;
        out[i] = Color4B(lerp(m_startColor.r, m_endColor.r, t), lerp(m_startColor.g, m_endColor.g, t),
                         lerp(m_startColor.b, m_endColor.b, t),
                         static_cast<uint8_t>(std::lround(lerp(m_startOpacity, m_endOpacity, t) * opacity)));
    }
}

}  // namespace eng
