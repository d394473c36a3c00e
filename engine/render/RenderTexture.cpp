/*
 * Sends drawing into an owned texture between a begin call and end(). Both kinds of begin go
 * through start(), which stores the renderer only once it has accepted the target, so a set
 * m_renderer marks an open pass and names who must end it.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return createRef<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    m_texture = Texture2D::createWithPixels(width, height, nullptr);
    return m_texture.get() != nullptr;
}

void RenderTexture::begin() {
    begin(*Director::getInstance()->getRenderer());
}

void RenderTexture::beginWithClear(Color4B color) {
    beginWithClear(*Director::getInstance()->getRenderer(), color);
}

void RenderTexture::begin(Renderer& renderer) {
    start(renderer, false, Color4B(0, 0, 0, 0));
}

void RenderTexture::beginWithClear(Renderer& renderer, Color4B color) {
    start(renderer, true, color);
}

void RenderTexture::start(Renderer& renderer, bool clear, Color4B color) {
    if (m_renderer) {
        ENG_LOGW("RenderTexture: begin refused: already drawing");
        return;
    }
    if (!renderer.beginRenderTarget(m_texture.get(), clear, color)) {
        // A refused pass leaves m_renderer null, making the later end() a no-op, but the requested
        // clear still reaches the pixels in memory.
        if (clear) this->clear(color);
        return;
    }
    m_renderer = &renderer;
}

void RenderTexture::end() {
    if (!m_renderer) return;
    Renderer* renderer = m_renderer;
    // Reset first, so isDrawing() is already false during the call below.
    m_renderer = nullptr;
    renderer->endRenderTarget();
}

// Closes a pass left open, so the renderer must outlive it.
RenderTexture::~RenderTexture() {
    end();
}

void RenderTexture::clear(Color4B color) {
    const int w = m_texture->getPixelsWide();
    const int h = m_texture->getPixelsHigh();
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    m_texture->initWithPixels(w, h, std::move(pixels));
}

}  // namespace eng
