#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

// The host's window and its GLES2 context, made over EGL so the module's renderer finds it current
// on this (the GL) thread. One window per process.
class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Size in window points; false with the reason in error().
    bool open(const std::string& title, int width, int height);
    void close();

    // The surface's size in pixels: the frame the module draws.
    void drawableSize(int& width, int& height) const;
    // Window points -> surface pixels (differs from 1 on scaled displays).
    float pixelsPerPointX() const;
    float pixelsPerPointY() const;
    uint32_t id() const;
    void swap();

    const std::string& error() const { return m_error; }

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    bool m_videoUp = false;
    std::string m_error;
};
