#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace eng {

// GLES2 renderer over EGL, drawing off-screen into a framebuffer of the frame size (Mesa's
// surfaceless platform, or a pbuffer display as fallback). No window or display server needed.
// On a context the host made current (its window surface), each frame is also copied onto that
// surface at frame end; the host swaps it.
//
// Blending is premultiplied inside GL: textures keep straight alpha in memory and are
// premultiplied on upload, vertex colours are premultiplied in the shader, and the blend is
// (one, one-minus-source-alpha). readPixels() and saveFrame() turn the result back into straight
// alpha, so a PNG of the frame is an ordinary straight-alpha PNG.
//
// The design area is mapped onto the frame no-border: scale = max(frame / design) over both axes,
// centred. Texture rows run top to bottom, so uv (0, 0) is the image's top-left pixel.
class GLES2Renderer final : public Renderer, public TextureGpuContext {
public:
    // A renderer with a width x height frame, or null (one log line) when EGL/GLES2 is unavailable.
    static std::unique_ptr<GLES2Renderer> create(int width, int height);
    // The same, drawing into the EGL context current on this thread, which the host owns (it is
    // neither made nor destroyed here); null when none is current.
    static std::unique_ptr<GLES2Renderer> createOnCurrentContext(int width, int height);
    // True when this thread has a current EGL context that no renderer of ours created.
    static bool hostContextCurrent();
    // EGL contexts this process has created so far (a headless run creates none).
    static int contextsCreated();
    ~GLES2Renderer() override;
    GLES2Renderer(const GLES2Renderer&) = delete;
    GLES2Renderer& operator=(const GLES2Renderer&) = delete;

    void beginFrame(Size designSize) override;
    void endFrame() override;
    void drawQuad(const Texture2D* tex, const V2F_C4B_T2F_Quad& quad) override;
    // width in frame pixels, as a GL line width.
    void drawLine(Vec2 a, Vec2 b, Color4B color, float width) override;
    void pushClip(std::function<void()> drawStencil, float alphaThreshold, bool inverted) override;
    void popClip() override;
    bool beginRenderTarget(Texture2D* target, bool clear, Color4B clearColor) override;
    void endRenderTarget() override;

    // The host's surface changed size: the frame buffer is made anew (its pixels are lost).
    // False, keeping the old size, when the new one is refused or cannot be made.
    bool resize(int width, int height);
    bool drawsOnHostContext() const { return m_onHostContext; }

    int getFrameWidth() const { return m_width; }
    int getFrameHeight() const { return m_height; }
    // Colour the frame is cleared to by beginFrame (opaque black by default).
    void setClearColor(Color4B color) { m_clearColor = color; }

    // The frame as straight-alpha RGBA8888, top row first (width * height * 4 bytes).
    std::vector<uint8_t> readPixels();
    // Pixel of the frame at (x, y) in frame pixels, y counted from the bottom like design units.
    Color4B pixelAt(int x, int y);
    // Writes the frame as an upright PNG; false (with a log line) when it cannot be written.
    bool saveFrame(const std::string& path);
    // Waits until the GPU has finished every command issued so far.
    void finish();

    // Drops the EGL context and every GL object and creates them again, as after a lost context.
    // Textures upload again from their kept pixels on next use. False if the new context fails.
    bool reloadContext();

    // GL_RENDERER of the context, e.g. "llvmpipe (...)".
    const std::string& glRendererName() const { return m_glRenderer; }
    // GL errors seen so far (checked after every draw in debug builds, at frame end always).
    int glErrorCount() const { return m_glErrors; }

    struct FrameStats {
        int drawCalls = 0;
        int quads = 0;
        int textureUploads = 0;
        int clips = 0;
    };
    const FrameStats& lastFrameStats() const { return m_lastStats; }

    void releaseGpuTexture(uint32_t name) override;

private:
    struct Impl;

    GLES2Renderer(int width, int height, bool onHostContext);
    bool setUp();
    // Programs, buffers and the frame buffer in the current context.
    bool setUpObjects();
    void present();
    // Ends the frame's commands and waits until the frame before it is done.
    void paceFrames();
    void tearDown();
    void flushBatch();

    std::unique_ptr<Impl> m_impl;
    int m_width;
    int m_height;
    bool m_onHostContext;
    Color4B m_clearColor{0, 0, 0, 255};
    std::string m_glRenderer;
    int m_glErrors = 0;
    FrameStats m_stats;
    FrameStats m_lastStats;
};

}  // namespace eng
