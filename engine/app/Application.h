#pragma once

#include <functional>

namespace eng {

// The application object the platform creates and runs once the first GL surface exists.
// One instance per process; the director's background, foreground and end go through it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running instance, or null.
    static Application* getInstance();

    // Start-up; false stops the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Routes the director's background/foreground events and its end to this object, then
    // launches it. Returns what applicationDidFinishLaunching returned; false for a second instance.
    bool run();

    // What the platform does once the director has ended (all scenes released). The default
    // only logs: the host decides how its activity closes.
    static void setCloseHandler(std::function<void()> handler);

private:
    bool m_registered = false;
};

}  // namespace eng
