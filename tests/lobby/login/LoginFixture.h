#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lobby/LoginDelegate.h"
#include "lobby/LoginLogic.h"
#include "lobby/RegisterLogicDelegate.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"
#include "support/TestDirector.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"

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

// A password login through LoginLogic, `deliver` answering the requests it sends; true when the
// portal let the player in.
inline bool passwordLogin(const std::string& user, const std::string& password,
                          const std::function<bool()>& deliver) {
    Recorder recorder;
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&recorder);
    logic->login(user, password);
    const bool delivered = deliver();
    logic->setDelegate(nullptr);
    return delivered && !recorder.calls.empty() && recorder.calls[0].rfind("onLoginSuccess", 0) == 0;
}

// A running scene, a settings file of its own, a signed-out player on a device the host named,
// no message table (a key shows as itself) and a captured log. Tests pick the HTTP transport.
class LoginTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::SettingsStore::getInstance()->setPath(settingsFile());
        testsupport::resetDirector();
        scene_ = eng::Scene::create();
        director()->runWithScene(scene_.get());
        frame();
        UserVO::deviceId = kDeviceId;
    }

    void TearDown() override {
        eng::HttpClient::destroyInstance();
        scene_.reset();
        testsupport::ModuleTest::TearDown();
        eng::SettingsStore::destroyInstance();
    }

    eng::FakeHttpTransport* useFakeHttp() {
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        eng::FakeHttpTransport* fake = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        return fake;
    }

    // The process ends and starts again: class-wide state is gone, the settings file stays.
    void restart() {
        ModuleState::resetForTests();
        UserVO::deviceId = kDeviceId;
        eng::SettingsStore::destroyInstance();
        eng::SettingsStore::getInstance()->setPath(settingsFile());
    }

    std::string settingsFile() const { return dir_.file("settings.json"); }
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

    std::vector<std::string> logLines() const { return log_.lines(); }

    // The query value of `key` in a URL, undecoded ("" when absent).
    static std::string queryValue(const std::string& url, const std::string& key) {
        const std::string needle = "&" + key + "=";
        const size_t at = url.find(needle);
        if (at == std::string::npos) return "";
        const size_t start = at + needle.size();
        const size_t end = url.find('&', start);
        return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    // The device id the host gives, as the module stores it.
    static constexpr const char* kDeviceId = "__dev";

    testsupport::TempDir dir_;
    eng::RefPtr<eng::Scene> scene_;
    Recorder recorder_;

private:
    testsupport::LogCapture log_;
};

}  // namespace logintest
