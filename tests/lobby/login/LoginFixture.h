#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lobby/LoginDelegate.h"
#include "lobby/RegisterLogicDelegate.h"
#include "support/TestDirector.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

namespace logintest {

// Every delegate call, in order, as "name" or "name:argument".
struct Recorder : LoginDelegate, RegisterLogicDelegate {
    std::vector<std::string> calls;
    void onLoginSuccess(int userId) override { calls.push_back("onLoginSuccess:" + std::to_string(userId)); }
    void onTokenLoginSuccess(int userId) override {
        calls.push_back("onTokenLoginSuccess:" + std::to_string(userId));
    }
    void onTokenLoginFailed() override { calls.push_back("onTokenLoginFailed"); }
    void onFaceboolLogin() override { calls.push_back("onFaceboolLogin"); }
    void onNetworkProblem() override { calls.push_back("onNetworkProblem"); }
    void clearData() override { calls.push_back("clearData"); }
    void onRegisterResponse(bool ok, std::string token) override {
        calls.push_back(std::string("onRegisterResponse:") + (ok ? "true:" : "false:") + token);
    }
};

// A running scene, a settings file of its own, a signed-out player, no message table (a key shows
// as itself) and a captured log. Tests pick the HTTP transport.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/login_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        eng::SettingsStore::getInstance()->setPath(settingsFile());
        testsupport::resetDirector();
        scene_ = eng::Scene::create();
        director()->runWithScene(scene_.get());
        frame();
        ConfigLoader::destroyInstance();
        signOut();
        eng::setLogLevel(eng::LogLevel::Debug);
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_.push_back(line);
        });
    }

    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::HttpClient::destroyInstance();
        WaitingScreen::stopWaitingScreen();
        scene_.reset();
        director()->purge();
        ConfigLoader::destroyInstance();
        eng::SettingsStore::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    static void signOut() {
        UserVO::userId = 0;
        UserVO::name.clear();
        UserVO::avatarId = 0;
        UserVO::avatarURL.clear();
        UserVO::gold = 0;
        UserVO::kgold = 0;
        UserVO::dlogin = 0;
        UserVO::dreceive = false;
        UserVO::enableDT = false;
        UserVO::loginType = 3;
        UserVO::currentGameId.clear();
        UserVO::isReconnect = false;
        UserVO::gcmToken.clear();
        UserVO::deviceId = "__dev";
        NewsVO::logout();
        EmailVO::logout();
    }

    eng::FakeHttpTransport* useFakeHttp() {
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        eng::FakeHttpTransport* fake = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        return fake;
    }

    // The process ends and starts again: class-wide state is gone, the settings file stays.
    void restart() {
        signOut();
        eng::SettingsStore::destroyInstance();
        eng::SettingsStore::getInstance()->setPath(settingsFile());
    }

    std::string settingsFile() const { return dir_ + "/settings.json"; }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = 1 / 60.f) { director()->stepFrame(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Text of the dialog on screen ("" when none).
    static std::string openDialog() {
        const auto& dialogs = DialogManager::getIns()->getDialogs();
        return dialogs.empty() ? std::string() : dialogs.back()->getText();
    }

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }

    // The query value of `key` in a URL, undecoded ("" when absent).
    static std::string queryValue(const std::string& url, const std::string& key) {
        const std::string needle = "&" + key + "=";
        const size_t at = url.find(needle);
        if (at == std::string::npos) return "";
        const size_t start = at + needle.size();
        const size_t end = url.find('&', start);
        return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    std::string dir_;
    eng::RefPtr<eng::Scene> scene_;
    Recorder recorder_;

private:
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace logintest
