#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "com/security/network/PacketFactory.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyConnection.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/TempDir.h"
#include "support/TestDirector.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace lobbytest {

// A connection that records what the lobby asks of it, in the same list as the screen port, and
// keeps the listeners it is handed. `connected` and `lastGame` are what it reports.
class RecordingConnection : public LobbyConnection {
public:
    explicit RecordingConnection(std::vector<std::string>& events) : m_events(events) {}

    bool isConnecting() override { return connected; }
    void disconnect() override {
        m_events.push_back("disconnect");
        connected = false;
    }
    std::string getLastGameKey() override { return lastGame; }
    void setGameId(const std::string& key) override {
        m_events.push_back("gameId:" + key);
        gameId = key;
    }
    std::string getGameId() override { return gameId; }
    void setListener(ClientListener* l, ClientListener* g) override {
        m_events.push_back("listeners");
        lobby.reset(l);
        game.reset(g);
    }
    ClientListener* getListener() override { return lobby.get(); }
    void connect(const std::string& host, int port) override {
        m_events.push_back("connect:" + host + ":" + std::to_string(port));
    }
    void send(CPacket* packet) override {
        m_events.push_back("send:" + std::to_string(packet->commandId));
        frames.push_back(PacketFactory::packPacket(*packet));
    }

    bool connected = false;
    std::string lastGame;
    std::string gameId;
    std::unique_ptr<ClientListener> lobby;
    std::unique_ptr<ClientListener> game;
    std::vector<std::vector<char>> frames;

private:
    std::vector<std::string>& m_events;
};

// A running scene on a clean module, the dev art, deterministic labels, a recording screen port
// and connection sharing one event list, a settings file of its own and an HTTP transport that
// answers every portal call with a refusal.
class LobbyTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        eng::Label::setDeterministicMetrics(true);
        toolkit_test::useDevAssets();
        testsupport::resetDirector();
        eng::SettingsStore::getInstance()->setPath(dir.file("settings.xml"));
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        http = transport.get();
        http->answerPrefix("http://", 200, "{\"ec\":-1}");
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        frame();
        ScreenPort::install(&screens);
        LobbyConnection::install(&connection);
    }
    void TearDown() override {
        scene.reset();
        ModuleTest::TearDown();
        eng::HttpClient::destroyInstance();
        eng::SettingsStore::destroyInstance();
        eng::Label::setDeterministicMetrics(false);
    }

    // A remote configuration with these servers ("info"."server") and extra top-level members.
    static void configure(const std::string& servers, const std::string& extra = "") {
        const std::string json =
            "{\"info\":{\"server\":{" + servers + "}}" + (extra.empty() ? "" : "," + extra) + "}";
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json)) << json;
    }
    static void signIn() { UserVO::setToken("session-token"); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = toolkit_test::kFrame) { director()->stepFrame(dt); }

    TempDir dir;
    std::vector<std::string> events;
    testsupport::RecordingScreenPort screens{events};
    RecordingConnection connection{events};
    eng::FakeHttpTransport* http = nullptr;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace lobbytest
