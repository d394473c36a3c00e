#pragma once

#include <vector>

#include "engine/actions/ProgressTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite;

// Shows part of a sprite by a percentage (0-100). Radial: a sector about the midpoint from
// twelve o'clock, clockwise (counter-clockwise when reversed). Bar: a rectangle that grows
// from the midpoint along the axes of the change rate; e.g. rate (1, 0) with midpoint (0, y)
// fills from the left; reversed, the bar shows what the rectangle leaves out. ProgressTo and
// ProgressFromTo act on it. The drawn colour is the timer's colour times the sprite's.
class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init() override;
    bool initWithSprite(Sprite* sprite);

    const char* typeName() const override { return "ProgressTimer"; }
    void describe(std::string& out) const override;

    // The timer takes the sprite's content size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Taken into [0, 100].
    void setPercentage(float percentage) override;
    float getPercentage() const override { return m_percentage; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    // Normalised point in the sprite; taken into [0, 1].
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Per axis 0 (stays full) to 1 (follows the percentage).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

    // The shown part in normalised sprite coordinates, empty when nothing shows: bar parts and
    // a full circle as rectangles (corners counter-clockwise from the bottom-left), a sector as
    // a fan outline starting at the midpoint.
    std::vector<std::vector<Vec2>> shownPolygons() const;

private:
    std::vector<std::vector<Vec2>> barPolygons() const;
    std::vector<Vec2> radialPolygon() const;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    bool m_reverse = false;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
};

}  // namespace eng
