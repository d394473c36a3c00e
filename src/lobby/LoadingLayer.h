#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace eng {
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace eng
class LabelUtil;
class LoginInRegisterFake;

// The only layer of the first scene: splash, progress bar and the gate that loads the message
// table, asks the host for the device login data, fetches the remote configuration, shows a
// maintenance or update notice when asked to, and then hands over to the lobby scene (or, in
// single-game mode without a stored session token, to the login panel on top of this screen).
class LoadingLayer : public eng::Layer {
public:
    // Null when its set-up fails.
    static LoadingLayer* create();
    bool init() override;
    const char* typeName() const override { return "LoadingLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // Confirms "c_m3022"; OK ends the application.
    void keyBackClicked() override;
    // A "c_m1015" message whose OK ends the application.
    virtual void onNetworkProblem();

    // Host call 1, then the configuration fetch.
    void start();
    void loadRemoteConfig();
    // data points to the bool result of the fetch.
    void onRemoteConfigResponse(eng::Node* node, void* data);
    // 100 %, the "c_m124" text, and the hand-over on the next frame.
    void onLoadingComplete();
    // The hand-over: the login panel or the lobby scene.
    void loadingContent(float dt);

    void onSupport(eng::Ref* sender);
    // Opens the notice's link ("m"."l") through the host.
    void showMaintainUrl(eng::Ref* sender);
    void skipUpdate(eng::Ref* sender);
    void quitGame(eng::Ref* sender);

    // The in-game sprite sheets are in the sprite-frame cache (added at most once per process).
    static bool isLoadPackInGame;

    static constexpr float kBarY = 50;
    static constexpr float kInitialPercent = 60;
    static constexpr float kPanelMargin = 60;

    eng::Sprite* getBackground() const { return m_background; }
    eng::Sprite* getEmblem() const { return m_emblem; }
    eng::ProgressTimer* getProgressBar() const { return m_progressBar; }
    LabelUtil* getStatusLabel() const { return m_statusLabel; }
    eng::MenuItemSprite* getSupportButton() const { return m_supportButton; }
    LoginInRegisterFake* getLoginPanel() const { return m_loginPanel; }

private:
    void showLoginPanel();
    void addInGameSheets();

    // Children of this layer (or of the background), owned by the scene graph.
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_emblem = nullptr;
    eng::ProgressTimer* m_progressBar = nullptr;
    LabelUtil* m_statusLabel = nullptr;
    eng::MenuItemSprite* m_supportButton = nullptr;
    LoginInRegisterFake* m_loginPanel = nullptr;
};
