#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {

// Layer shaded from a start colour to an end colour along a vector, each with its own opacity.
// The whole gradient spans the layer whatever the vector's direction.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);
    bool initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector);
    const char* typeName() const override { return "LayerGradient"; }

    void setStartColor(const Color3B& c) { m_startColor = c; }
    void setEndColor(const Color3B& c) { m_endColor = c; }
    void setStartOpacity(uint8_t o) { m_startOpacity = o; }
    void setEndOpacity(uint8_t o) { m_endOpacity = o; }
    void setVector(const Vec2& v) { m_vector = v; }
    const Color3B& getStartColor() const { return m_startColor; }
    const Color3B& getEndColor() const { return m_endColor; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }
    const Vec2& getVector() const { return m_vector; }

protected:
    void cornerColors(Color4B out[4]) const override;

private:
    Color3B m_startColor, m_endColor;
    uint8_t m_startOpacity = 255, m_endOpacity = 255;
    Vec2 m_vector{700, 0};
};

}  // namespace eng
