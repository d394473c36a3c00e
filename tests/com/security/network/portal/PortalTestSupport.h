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
#include "support/TestDirector.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

namespace portaltest {

constexpr float kFrame = 1.0f / 60.0f;

// A clean engine with a running scene, a scripted HTTP transport, no message table (a message
// key then shows as itself), a signed-in player and a captured log.
class PortalTest : public ::testing::Test {
public:
    void SetUp() override {
        char tmpl[] = "/tmp/portal_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        eng::SettingsStore::getInstance()->setPath(m_dir + "/settings.json");

        testsupport::resetDirector();
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        frame();

        ConfigLoader::destroyInstance();
        auto fakeTransport = std::make_unique<eng::FakeHttpTransport>();
        fake = fakeTransport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(fakeTransport));

        ApiAuthen::domain = ModuleSettings::kPortalAccountHost;
        ApiPortal::domain = ModuleSettings::kPortalServicesHost;
        PaymentVO::domain = ModuleSettings::kPortalPaymentHost;
        ApiPortal::hooks() = ApiPortalHooks();
        ApiPortal::hooks().reloadProfiles = [this] { ++profileReloads; };
        UserVO::setToken("tok");
        UserVO::deviceId = "__dev";
        UserVO::userId = 0;
        UserVO::gold = 1000;
        EmailVO::emailData.clear();
        EmailVO::isRequestListEmail = false;
        eng::setLogLevel(eng::LogLevel::Debug);
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(line);
        });
    }

    void TearDown() override {
        eng::setLogSink(nullptr);
        // The captured log explains a failure.
        if (HasFailure())
            for (const auto& line : logLines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        eng::HttpClient::destroyInstance();
        WaitingScreen::stopWaitingScreen();
        scene.reset();
        director()->purge();
        ConfigLoader::destroyInstance();
        ApiPortal::hooks() = ApiPortalHooks();
        eng::Clock::resetWall();
        eng::SettingsStore::destroyInstance();
        std::remove((m_dir + "/settings.json").c_str());
        std::remove(m_dir.c_str());
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = kFrame) { director()->stepFrame(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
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

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_log;
    }
    bool logContains(const std::string& needle) {
        for (const auto& line : logLines())
            if (line.find(needle) != std::string::npos) return true;
        return false;
    }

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

    eng::RefPtr<eng::Scene> scene;
    eng::FakeHttpTransport* fake = nullptr;
    int profileReloads = 0;

private:
    std::string m_dir;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

}  // namespace portaltest
