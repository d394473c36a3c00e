#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "BodyBuilder.h"
#include "com/security/model/BetConfigVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameController.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/TempDir.h"

namespace disptest {

using Events = std::vector<std::string>;

// A lobby screen that writes every notification it hears into `events` as "name:what[:args]".
class RecordingObserver : public SocketEventListenter {
public:
    RecordingObserver(Events& events, std::string name) : m_events(events), m_name(std::move(name)) {}

    void onGetConfig() override { add("onGetConfig"); }
    void onUpdateBet() override { add("onUpdateBet"); }
    void onUpdateHuTotalMoney(int64_t total) override {
        add("onUpdateHuTotalMoney:" + std::to_string(total));
    }
    void onDisconnected(int code) override { add("onDisconnected:" + std::to_string(code)); }
    void onDisconnectWithReason(const std::string& text) override { add("onDisconnectWithReason:" + text); }
    void updatePlayerInfo() override {
        // The gold the header would show at this moment.
        add("updatePlayerInfo:" + std::to_string(UserVO::getGold()));
        if (onUpdate) onUpdate();
    }
    void onConnected() override { add("onConnected"); }
    void leaveRoomSucess() override { add("leaveRoomSucess"); }
    void onPublicMessage(const std::string& name, const std::string& text, int value) override {
        add("onPublicMessage:" + name + ":" + text + ":" + std::to_string(value));
    }

    std::function<void()> onUpdate;

private:
    void add(const std::string& e) { m_events.push_back(m_name + ":" + e); }
    Events& m_events;
    std::string m_name;
};

// A received packet as the socket manager delivers it: header fields read.
inline CPacket delivered(const std::vector<char>& body) {
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.parseHeader();
    return p;
}

// Fresh module state, engine and settings for every test, with a recording screen port and a
// log capture.
class DispatcherFixture : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::SettingsStore::getInstance()->setPath(m_settingsPath);
        ScreenPort::install(&services);
    }

    void TearDown() override { testsupport::ModuleTest::TearDown(); }

    // Runs one body through the dispatcher as the socket manager would.
    void deliver(SocketListener& d, const std::vector<char>& body) {
        CPacket p = delivered(body);
        d.onReceived(&p);
    }

    // A stack of `depth` scenes, applied.
    void stackScenes(int depth) {
        eng::Director* director = eng::Director::getInstance();
        director->runWithScene(eng::Scene::create());
        for (int i = 1; i < depth; ++i) director->pushScene(eng::Scene::create());
        director->stepFrame(0);
    }

    bool logContains(const std::string& needle) { return log.contains(needle); }
    std::vector<std::string> logLines() { return log.lines(); }

    // The network thread logs too.
    testsupport::LogCapture log;
    Events events;
    testsupport::RecordingScreenPort services{events};

private:
    testsupport::TempDir m_dir;
    std::string m_settingsPath = m_dir.file("settings.json");
};

}  // namespace disptest
