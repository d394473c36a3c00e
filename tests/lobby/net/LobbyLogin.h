#pragma once

#include "lobby/GameListLayer.h"
#include "lobby/LoginDelegate.h"

namespace lobbynet_test {

// Tells the lobby of a portal login the way the header bar does.
struct LobbyLogin : LoginDelegate {
    GameListLayer* lobby = nullptr;
    bool done = false;
    void onLoginSuccess(int) override {
        done = true;
        lobby->onLoginSuccess();
    }
    void onTokenLoginSuccess(int) override {}
    void onTokenLoginFailed() override {}
    void onFaceboolLogin() override {}
    void onNetworkProblem() override {}
    void clearData() override {}
};

}  // namespace lobbynet_test
