/*
 * Draws a flat rectangle by keeping no state of its own: the RGB part goes into the node's colour,
 * the alpha into its opacity and the rectangle into its content size. Both colour factories lead
 * to the sized initWithColor, which runs the base init first and then applies those three values.
 * At draw time cornerColors supplies one colour per corner, so a subclass can change the shading
 * without touching the quad code.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

LayerColor* LayerColor::create() {
    return createRef<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Starts as transparent black, which draw skips until the opacity is raised.
bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) {
    setContentSize(Size(w, getContentSize().height));
}
void LayerColor::changeHeight(float h) {
    setContentSize(Size(getContentSize().width, h));
}
void LayerColor::changeWidthAndHeight(float w, float h) {
    setContentSize(Size(w, h));
}

// Reads displayed values, so tint and fading from a cascading parent are already included.
void LayerColor::cornerColors(Color4B out[4]) const {
    const Color3B& c = getDisplayedColor();
    const Color4B all(c.r, c.g, c.b, getDisplayedOpacity());
    for (int i = 0; i < 4; ++i) out[i] = all;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    Color4B colors[4];
    cornerColors(colors);
    // Skips the quad when no corner would show; one corner with some alpha is enough to draw.
    if (colors[0].a == 0 && colors[1].a == 0 && colors[2].a == 0 && colors[3].a == 0) return;
    const Size& s = getContentSize();
    V2F_C4B_T2F_Quad q;
    // Each corner is transformed separately, so rotation and skew end up in the vertices.
    q.bl = {world.applyToPoint({0, 0}), colors[0], 0, 1};
    q.br = {world.applyToPoint({s.width, 0}), colors[1], 1, 1};
    q.tl = {world.applyToPoint({0, s.height}), colors[2], 0, 0};
    q.tr = {world.applyToPoint({s.width, s.height}), colors[3], 1, 0};
    renderer.drawQuad(nullptr, q);
}

}  // namespace eng
