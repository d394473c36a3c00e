#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace eng {

class GLES2Renderer;
class Renderer;

// The surface the host draws into: its frame size in pixels and the renderer that draws it.
// One view exists at a time; the director has a view once the application attached it.
class GLView {
public:
    // What create() draws with. Headless (the default) is the null renderer and creates no GL
    // context at all; GLES2 over EGL is for runs that want pixels (screen captures, the desktop
    // window, render tests).
    enum class RendererChoice { Headless, GLES2 };
    static void setRendererChoice(RendererChoice choice);
    static RendererChoice getRendererChoice();

    // A view with the chosen renderer; GLES2 falls back to the null renderer when EGL is missing.
    // A host that made its window's context current gets the frames drawn there, whatever the
    // choice.
    static std::unique_ptr<GLView> create(int width, int height);
    // `renderer` null: the director's null renderer draws.
    GLView(int width, int height, std::unique_ptr<Renderer> renderer);
    ~GLView();
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    // The view that exists now, attached or not; null before the first surface.
    static GLView* getCurrent();
    // The view attached to the director, or null.
    static GLView* getDirectorView();
    static bool directorHasView() { return getDirectorView() != nullptr; }

    // Hands the frame size and the renderer to the director.
    void attachToDirector();
    void detachFromDirector();

    // The surface's new size; the GLES2 renderer's frame follows (a size it refuses is ignored).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frameSize; }
    // Null when the null renderer draws.
    Renderer* getRenderer() const { return m_renderer.get(); }
    GLES2Renderer* getGLES2Renderer() const { return m_gles2; }

    // After the host recreated the GL context: GL objects and shaders, every texture, then the
    // director's reload hooks. Scenes stay as they are. False when the new context failed.
    bool reloadContext();

private:
    Size m_frameSize;
    std::unique_ptr<Renderer> m_renderer;
    GLES2Renderer* m_gles2 = nullptr;  // m_renderer when it is the GLES2 one
};

}  // namespace eng
