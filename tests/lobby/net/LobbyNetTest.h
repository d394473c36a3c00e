#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "DevServer.h"
#include "PortalServices.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/test/SceneDump.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "lobby/LoginDelegate.h"
#include "lobby/LoginLogic.h"
#include "lobby/gate/GateFixture.h"
#include "platform/NativeApp.h"
#include "services/thuongngayView.h"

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

// The running module against the dev portal and a dev game server (`server`), on loopback.
class LobbyNetTest : public gate_test::GateTest {
protected:
    void TearDown() override {
        SocketEV::destroyInstance();
        NativeApp::shutdown();
        GateTest::TearDown();
        if (server) server->stop();
    }

    // Points the dev portal at the started `server`, with the account "lan", and the module at
    // the generated assets.
    void servePortal() {
        devportal::PortalOptions options;
        options.gamePort = server->port();
        portal.setConfigJson(devportal::DevPortal::defaultConfig(portal.host(), options));
        services.addAccount("lan", "secret12", 2000000);
        services.install(portal);
        eng::SpriteFrameCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::TextureCache::clearProtectedTextureKey();
        eng::FileUtils::getInstance()->setResourceRoot(gate_test::assetsRoot());
    }

    // A portal login of "lan" told to the lobby; today's gift ladder, which covers the lobby
    // until the player claims it, taken off.
    void logIn() {
        eng::RefPtr<LoginLogic> login(LoginLogic::create());
        LobbyLogin told;
        told.lobby = lobby();
        login->setDelegate(&told);
        login->login("lan", "secret12");
        ASSERT_TRUE(frameUntil([&] { return told.done; }));
        login->setDelegate(nullptr);
        for (thuongngayView* gift : eng::findAllOfType<thuongngayView>(lobby())) gift->removeFromParent();
    }

    static GameListLayer* lobby() {
        auto* scene = dynamic_cast<GameListScene*>(director()->getRunningScene());
        return scene ? scene->getLayer() : nullptr;
    }

    // Frames with the socket's I/O let in between them.
    bool waitFor(const std::function<bool()>& done) {
        return frameUntil([&] {
            usleep(200);
            return done();
        });
    }

    std::unique_ptr<devserver::DevServer> server;
    devportal::PortalServices services;
};

}  // namespace lobbynet_test
