#pragma once

#include <functional>
#include <string>

#include "engine/scene/Director.h"

// What the host's renderer entries do, apart from JNI. All on the GL thread unless noted.
class NativeApp {
public:
    // First surface: creates the view (frame in pixels) and runs the application. A later call
    // (the GL context was recreated) only reloads GL objects and textures and posts
    // "event_come_to_foreground".
    static void init(int width, int height);
    // One frame, timed by the director's frame clock.
    static void render();
    // Touch in frame pixels (y down), queued for the next frame.
    static void touch(eng::Director::TouchPhase phase, int id, float x, float y);
    static void keyBack();
    // No frame follows a pause until the resume, so both reach the application at once.
    static void pause();
    static void resume();
    // The host's text dialog finished; posted to the GL thread (callable from any thread).
    static void editBoxResult(const std::string& text);
    // The edit box that opened the host's dialog takes the result (null: nobody).
    static void setEditBoxResultHandler(std::function<void(const std::string&)> handler);

    static bool hasApplication();
    // Frees the application, the view and the sound system and purges the director (tests).
    static void shutdown();

    static constexpr const char* kForegroundNotification = "event_come_to_foreground";
};
