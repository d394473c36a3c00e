#pragma once

#include "engine/scene/Layer.h"

namespace eng {

// Solid rectangle in its colour and opacity; window-sized unless given a size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    // Colour of each corner (bl, br, tl, tr) for a draw.
    virtual void cornerColors(Color4B out[4]) const;
};

}  // namespace eng
