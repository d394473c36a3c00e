#pragma once

#include <functional>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;

// One vertex: position in design (world) units, colour with opacity, texture coordinates.
struct V2F_C4B_T2F {
    Vec2 pos;
    Color4B color;
    float u = 0, v = 0;
};

// Four corners of a quad; uv (0, 0) is the texture's top-left pixel.
struct V2F_C4B_T2F_Quad {
    V2F_C4B_T2F bl, br, tl, tr;
};

// Where a frame's visit draws. Null renderer by default; GLES2 draws the same calls off-screen.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Size designSize) = 0;
    virtual void endFrame() = 0;
    // tex null draws a solid quad in the vertex colours.
    virtual void drawQuad(const Texture2D* tex, const V2F_C4B_T2F_Quad& quad) = 0;
    virtual void drawLine(Vec2 a, Vec2 b, Color4B color, float width) = 0;
    // Draws the stencil through drawStencil; what follows up to popClip() shows only where the
    // stencil's alpha exceeds alphaThreshold (or only outside it when inverted).
    virtual void pushClip(std::function<void()> drawStencil, float alphaThreshold, bool inverted) = 0;
    virtual void popClip() = 0;

    // Redirects drawing into a texture until endRenderTarget(); false when unsupported.
    virtual bool beginRenderTarget(Texture2D* /*target*/, bool /*clear*/, Color4B /*clearColor*/) {
        return false;
    }
    virtual void endRenderTarget() {}
};

}  // namespace eng
