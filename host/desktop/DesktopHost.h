#pragma once

#include <string>

#include "ControlChannel.h"
#include "DesktopWindow.h"
#include "JavaHost.h"

union SDL_Event;

struct DesktopOptions {
    std::string assets;
    std::string classPath;
    // host:port of the remote configuration and its backup; empty: the build's.
    std::string portalHost;
    std::string backupHost;
    // Settings file; empty: the engine's default.
    std::string settingsPath;
    int width = 1280;
    int height = 720;
    bool control = false;
};

// The host's part on a Linux desktop: one window whose GLES2 context the module draws into, and a
// loop that turns window events into the host's entries. The left mouse button is one finger,
// Escape the back key (or the end of editing while an edit box has the keys), typed text goes to
// the focused edit box, the wheel scrolls the scroll view under the pointer, losing the focus
// pauses and regaining it resumes. Closing the window ends the application.
class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);
    // The exit status: 0 after the window closed or the application ended.
    int run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void wheel(int x, int y, float amount);
    void setPaused(bool paused);
    void frameSizeChanged();
    void waitForNextFrame();
    void shutdown();

    DesktopOptions m_options;
    DesktopWindow m_window;
    JavaHost m_java;
    ControlChannel m_control;
    bool m_paused = false;
    bool m_fingerDown = false;
    bool m_quit = false;
    double m_nextFrame = 0;
};
