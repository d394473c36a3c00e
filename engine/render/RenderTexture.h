#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Renderer;

// A w x h texture that drawing can be sent into: begin(), visit what should land in it, end().
// Inside a pass everything blends additively (source alpha, one). With a renderer that cannot draw
// into textures (the null renderer) the texture stays blank.
class RenderTexture : public Ref {
public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool init(int width, int height);

    // Starts a pass keeping what the texture holds, through the director's renderer by default.
    void begin();
    void begin(Renderer& renderer);
    // Starts a pass on a texture cleared to color.
    void beginWithClear(Color4B color);
    void beginWithClear(Renderer& renderer, Color4B color);
    // Ends the pass; the texture then holds what was drawn.
    void end();
    bool isDrawing() const { return m_renderer != nullptr; }

    // Sets every pixel to color without drawing.
    void clear(Color4B color);
    Texture2D* getTexture() const { return m_texture.get(); }

private:
    void start(Renderer& renderer, bool clear, Color4B color);

    RefPtr<Texture2D> m_texture;
    Renderer* m_renderer = nullptr;
};

}  // namespace eng
