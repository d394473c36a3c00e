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
#include "com/security/network/SocketListenerServices.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameController.h"

namespace disptest {

using Events = std::vector<std::string>;

// Records what the dispatcher asks of the screens and services, in order, into `events`.
class RecordingServices : public SocketListenerServices {
public:
    explicit RecordingServices(Events& events) : m_events(events) {}

    void startWaitingScreen(int seconds) override { add("cover:start:" + std::to_string(seconds)); }
    void stopWaitingScreen() override { add("cover:stop"); }
    void showMessageDialog(const std::string& text) override { add("dialog:" + text); }
    void showMessageTip(const std::string& text) override { add("tip:" + text); }
    std::string text(const std::string& key) override {
        auto it = texts.find(key);
        return it != texts.end() ? it->second : "[" + key + "]";
    }
    void loadSocketConfig(const std::string& json) override { add("config:" + std::to_string(json.size())); }
    bool isSingleGameMode() override { return singleGameMode; }
    std::vector<std::string> getServerAddr(const std::string& gameId) override { return servers[gameId]; }
    void playerOutRoom() override { add("sound:out"); }
    void setChipUser(int32_t userId, int64_t money, int32_t value) override {
        add("chip:" + std::to_string(userId) + ":" + std::to_string(money) + ":" + std::to_string(value));
    }
    void addNotices(std::vector<st_NotifyMessage2> notices) override {
        add("notices:" + std::to_string(notices.size()));
        lastNotices = std::move(notices);
    }
    void regetAccountInfo() override { add("reget"); }
    void reloadChatPhrases() override { add("phrases"); }
    void setMiniGameButtonsInGame(bool inGame) override {
        add(std::string("buttons:") + (inGame ? "1" : "0"));
    }
    void updateTaiXiuOverView(int phase, int time, signed char result) override {
        add("overview:" + std::to_string(phase) + ":" + std::to_string(time) + ":" + std::to_string(result));
    }
    void setLobbyQuitGame(bool quit) override { add(std::string("lobbyQuit:") + (quit ? "1" : "0")); }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> servers;
    bool singleGameMode = false;
    std::vector<st_NotifyMessage2> lastNotices;

private:
    void add(const std::string& e) { m_events.push_back(e); }
    Events& m_events;
};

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

// Fresh engine, socket manager, detector, value objects and settings for every test, with
// recording services and a log capture.
class DispatcherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        SocketEV::destroyInstance();
        DisconnectDetector::destroyInstance();
        m_settingsPath = std::string(TEST_BINARY_DIR) + "/dispatcher_settings_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
        std::remove(m_settingsPath.c_str());
        eng::SettingsStore::getInstance()->setPath(m_settingsPath);
        // The network thread logs too.
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_logLines.push_back(line);
        });
        SocketListenerServices::set(&services);
        resetValues();
    }

    void TearDown() override {
        eng::Director::getInstance()->purge();
        SocketEV::destroyInstance();
        DisconnectDetector::destroyInstance();
        SocketListenerServices::set(nullptr);
        eng::setLogSink(nullptr);
        std::remove(m_settingsPath.c_str());
        resetValues();
    }

    static void resetValues() {
        UserVO::userId = 0;
        UserVO::name.clear();
        UserVO::avatarURL.clear();
        UserVO::gold = 0;
        UserVO::kgold = 0;
        UserVO::amout = 0;
        UserVO::coin = 0;
        UserVO::exp = 0;
        UserVO::winCount = 0;
        UserVO::loseCount = 0;
        RoomVO::outRoomReason = RoomVO::kReasonNone;
        RoomVO::clearAllChanel();
        TaiXiuVO::reset();
        TaiXiuVO::history.clear();
        MiniGameController::isQuitGame = false;
    }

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

    bool logContains(const std::string& needle) {
        for (const auto& l : logLines())
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_logLines;
    }

    Events events;
    RecordingServices services{events};

private:
    std::string m_settingsPath;
    std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};

}  // namespace disptest
