/*
 * Opens one SDL window, makes a GLES2 context current in it and presents the frames drawn there.
 * open() goes through hints, video driver, window and context in that order, and a failing step
 * stores its reason in m_error and undoes the earlier steps through close(). The size queries and
 * swap() work on the window open() left behind and have harmless results without one.
 */
#include "DesktopWindow.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <cstdlib>

DesktopWindow::~DesktopWindow() {
    close();
}

bool DesktopWindow::open(const std::string& title, int width, int height) {
    // GLES2 over EGL also on X11, where SDL would otherwise pick GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Only the display the environment names is tried (probing another prints its own errors).
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The two tests differ only when exactly one of the variables is set and non-empty, so the
    // driver is forced only then. With DISPLAY=":0" and no WAYLAND_DISPLAY it is x11; with both
    // set, or with SDL_VIDEODRIVER present, SDL's own choice stands.
    if (!std::getenv("SDL_VIDEODRIVER") && (!x11 || !*x11) != (!wayland || !*wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && *x11 ? "x11" : "wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        m_error = SDL_GetError();
        return false;
    }
    // Set before the window exists, so that close() shuts SDL down on the early failures too.
    m_videoUp = true;
    // SDL falls back to drivers that show nothing (off-screen, dummy) when no display answers.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "x11" && name != "wayland") {
        m_error = "no display answers (video driver \"" + name + "\")";
        close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The renderer draws into a frame buffer of its own, stencil included.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        m_error = SDL_GetError();
        close();
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        // Copied before close(), whose SDL calls may replace SDL's error text.
        m_error = std::string("no GLES2 context: ") + SDL_GetError();
        close();
        return false;
    }
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        m_error = "the GLES2 context is not an EGL context";
        close();
        return false;
    }
    // The engine paces the frames; no wait for a vertical blank on top of it.
    SDL_GL_SetSwapInterval(0);
    SDL_StartTextInput();
    return true;
}

// Releases in reverse order of creation: the context is unbound and deleted while its window still
// exists, and SDL quits last. Each member is reset, so the destructor's call after a failed open()
// or an earlier close() does nothing.
void DesktopWindow::close() {
    if (m_context) {
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (m_videoUp) {
        SDL_Quit();
        m_videoUp = false;
    }
}

void DesktopWindow::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

float DesktopWindow::pixelsPerPointX() const {
    int points = 0, h = 0, pixels = 0;
    if (!m_window) return 1;
    SDL_GetWindowSize(m_window, &points, &h);
    SDL_GL_GetDrawableSize(m_window, &pixels, &h);
    // A window 1280 points wide over a 2560 pixel surface gives 2. A zero size on either side
    // gives 1, which avoids dividing by zero and a scale of 0.
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

float DesktopWindow::pixelsPerPointY() const {
    int points = 0, w = 0, pixels = 0;
    if (!m_window) return 1;
    SDL_GetWindowSize(m_window, &w, &points);
    SDL_GL_GetDrawableSize(m_window, &w, &pixels);
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

uint32_t DesktopWindow::id() const {
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

void DesktopWindow::swap() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}
