#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortal.h"
#include "engine/base/Clock.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"
#include "support/TestDirector.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/EngineScreenPort.h"
#include "ui/WaitingScreen.h"

namespace portaltest {

constexpr float kFrame = 1.0f / 60.0f;

// The real screens, with the lobby's parts the portal answers reach counted instead.
class PortalScreens : public EngineScreenPort {
public:
    void goldChanged() override { ++profileReloads; }
    void showLogout() override {
        if (onShowLogout) onShowLogout();
    }
    void connectToGame(const std::string& gameKey) override {
        if (onConnectToGame) onConnectToGame(gameKey);
    }

    int profileReloads = 0;
    std::function<void()> onShowLogout;
    std::function<void(const std::string&)> onConnectToGame;
};

// A clean engine and module state with a running scene, a scripted HTTP transport, no message
// table (a message key then shows as itself), a signed-in player and a captured log.
class PortalTest : public testsupport::ModuleTest {
public:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        ScreenPort::install(&screens);
        eng::SettingsStore::getInstance()->setPath(m_dir.file("settings.json"));

        testsupport::resetDirector();
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        frame();

        auto fakeTransport = std::make_unique<eng::FakeHttpTransport>();
        fake = fakeTransport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(fakeTransport));

        PaymentVO::domain = ModuleSettings::kPortalPaymentHost;
        UserVO::setToken("tok");
        UserVO::deviceId = "__dev";
        UserVO::gold = 1000;
    }

    void TearDown() override {
        // The captured log explains a failure.
        if (HasFailure()) log.dump();
        eng::HttpClient::destroyInstance();
        WaitingScreen::stopWaitingScreen();
        scene.reset();
        testsupport::ModuleTest::TearDown();
        eng::Clock::resetWall();
        eng::SettingsStore::destroyInstance();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = kFrame) { director()->stepFrame(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A scripted portal answer: `body`, or no HTTP answer at all.
    static eng::FakeHttpTransport::Answer portalAnswer(const std::string& body, bool fail = false) {
        eng::FakeHttpTransport::Answer a;
        a.body = body;
        a.fail = fail;
        return a;
    }

    static bool deliverAll() { return testsupport::deliverAll(std::chrono::seconds(2), kFrame); }

    // Text of the dialog on screen ("" when none); only one is ever open.
    static std::string openDialog() {
        const auto& dialogs = DialogManager::getIns()->getDialogs();
        return dialogs.empty() ? std::string() : dialogs.back()->getText();
    }
    static size_t openDialogCount() { return DialogManager::getIns()->getDialogs().size(); }

    // A label of the running scene shows `text` (toasts).
    bool sceneShows(const std::string& text) const {
        for (eng::Label* label : eng::findAllOfType<eng::Label>(scene.get()))
            if (label->getString() == text) return true;
        return false;
    }

    std::vector<std::string> logLines() { return log.lines(); }
    bool logContains(const std::string& needle) { return log.contains(needle); }

    // The query value of `key` in a URL ("" when absent), undecoded.
    static std::string queryValue(const std::string& url, const std::string& key) {
        const std::string needle = "&" + key + "=";
        size_t at = url.find(needle);
        if (at == std::string::npos) {
            const std::string first = "?" + key + "=";
            at = url.find(first);
            if (at == std::string::npos) return "";
        }
        const size_t start = at + needle.size();
        const size_t end = url.find('&', start);
        return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    testsupport::LogCapture log;
    PortalScreens screens;
    int& profileReloads = screens.profileReloads;
    eng::RefPtr<eng::Scene> scene;
    eng::FakeHttpTransport* fake = nullptr;

private:
    testsupport::TempDir m_dir;
};

}  // namespace portaltest
