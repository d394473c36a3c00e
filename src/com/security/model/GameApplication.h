#pragma once

#include "engine/app/Application.h"
#include "lobby/LobbyScreenPort.h"

// The module's application object: start-up, background and foreground.
class GameApplication : public eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    // Start-up: the screen port and the start-up registrations, design resolution, resource
    // folders and keys, the login sheet, sound, then the loading scene.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr float kDesignWidth = 1280.0f;

private:
    LobbyScreenPort m_screens;
};
