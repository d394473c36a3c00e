#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TestDirector.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace testsupport {

// Base of the tests that log in to the dev game server over loopback and sit at one of its
// tables: the lobby scene under the table, the connection with a game's listener, the join at a
// bet level and the waits on the frames behind the real socket.
class TableSocketTest : public ModuleTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int16_t kJoinAtBet = 2102;

    // What the lobby hears of the connection while a table runs.
    struct Lobby : SocketEventListenter {
        bool config = false;
        bool left = false;
        void onGetConfig() override { config = true; }
        void leaveRoomSucess() override { left = true; }
    };

    virtual devserver::DevServer& devServer() = 0;
    // What stops once the connection is reset: the dev server unless a test runs more.
    virtual void closeServers() { devServer().stop(); }

    void TearDown() override {
        ModuleState::resetForTests();
        closeServers();
        eng::Label::setDeterministicMetrics(false);
        ModuleTest::TearDown();
    }

    // The dev assets with the table's sheets, a lobby scene the table is pushed over and the
    // token the dev server takes.
    static void openLobby(std::initializer_list<const char*> sheets) {
        eng::Label::setDeterministicMetrics(true);
        toolkit_test::useDevAssets();
        for (const char* sheet : sheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        resetDirector();
        eng::Director* director = eng::Director::getInstance();
        director->runWithScene(eng::Scene::create());
        director->pushScene(eng::Scene::create());
        director->stepFrame(0);
        UserVO::setToken("dev-token");
    }

    // A fresh lobby listener and a connection to the dev server with `game`'s listener.
    void connect(const char* game, ClientListener* gameListener) {
        lobby = Lobby();
        SocketEV* socket = SocketEV::getInstance();
        socket->setGameId(game);
        auto* dispatcher = new SocketListener();
        socket->setListener(dispatcher, gameListener);
        dispatcher->addListener(&lobby);
        socket->connect("127.0.0.1", devServer().port());
    }

    // Asks to sit at a table of the first bet level.
    static void sendJoin() {
        CPacket join(8);
        join.commandId = kJoinAtBet;
        join.buffer.putByte(0);
        join.pack();
        SocketSend::send(join);
    }

    static bool stepUntil(const std::function<bool()>& done) {
        return testsupport::stepUntil(done, std::chrono::milliseconds(10000), kFrame);
    }
    // Virtual time for animations, with the socket's real I/O keeping up: the keep-alive's
    // answers must arrive while the table's clock runs.
    static void settle(float seconds = 0.4f) {
        for (float t = 0; t < seconds; t += kFrame) {
            eng::Director::getInstance()->stepFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // The table's view on the running scene, if one is there.
    template <class View>
    static View* runningView() {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<View*>(running->getChildByTag(View::kViewTag)) : nullptr;
    }

    // The payloads of the frames of `command` that the client sent, oldest first.
    std::vector<std::vector<uint8_t>> framesOf(int16_t command) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : devServer().received())
            if (f.command == command) out.emplace_back(f.payload.begin(), f.payload.end());
        return out;
    }

    Lobby lobby;
};

}  // namespace testsupport
