#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/LoadingScene.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Ref.h"
#include "engine/base/SettingsStore.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/widgets/Menu.h"
#include "lobby/GameListScene.h"
#include "lobby/LoadingLayer.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"
#include "support/TestDirector.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"

namespace gate_test {

constexpr float kFrame = 1.0f / 60.0f;
// Wall-clock bound of one wait for the loopback portal.
constexpr double kWallLimitSeconds = 10.0;

inline std::string assetsRoot() {
    return std::string(TEST_BINARY_DIR) + "/assets/";
}

// The dev resource set with the build's password and texture key, and the loading sheet.
inline void useDevAssets() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(assetsRoot());
    EncryptContent content;
    files->setSearchPaths(EncryptContent::folderRes);
    files->setResourcePassword(ModuleSettings::kResourcePassword);
    eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
    for (const std::string& sheet : EncryptContent::packListLoading)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

// A loopback port that nothing listens on (bound once, then closed).
inline uint16_t closedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    uint16_t port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

// The loading scene run against a dev portal on loopback, with the host's requests recorded.
class GateTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::Label::setDeterministicMetrics(true);
        testsupport::resetDirector();
        useDevAssets();
        eng::SettingsStore::getInstance()->setPath(settingsFile);

        hostCalls.clear();
        ModelLocator::getInstance()->setRequestObserver(
            [this](const std::string& json) { hostCalls.push_back(json); });

        ASSERT_TRUE(portal.start(0));
        pointAt(portal.host(), portal.host());
    }

    void TearDown() override {
        scene.reset();
        director()->purge();
        eng::HttpClient::destroyInstance();
        ModelLocator::getInstance()->setRequestObserver(nullptr);
        portal.stop();
        testsupport::ModuleTest::TearDown();
        eng::SettingsStore::destroyInstance();
        eng::Label::setDeterministicMetrics(false);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = kFrame) { director()->stepFrame(dt); }
    static void advance(float seconds) { director()->advance(seconds, kFrame); }

    static void pointAt(const std::string& portalHost, const std::string& backupHost) {
        ConfigLoader::getInstance()->setConfigHosts(portalHost, backupHost);
    }

    // The portal's default configuration with the members of `changes` (a JSON object text)
    // replacing or adding its own.
    void serveConfigWith(const std::string& changes) {
        rapidjson::Document config;
        config.Parse(devportal::DevPortal::defaultConfig(portal.host(), devportal::PortalOptions()).c_str());
        rapidjson::Document patch;
        patch.Parse(changes.c_str());
        ASSERT_TRUE(config.IsObject());
        ASSERT_TRUE(patch.IsObject()) << changes;
        for (auto& m : patch.GetObject()) {
            config.RemoveMember(m.name);
            config.AddMember(rapidjson::Value(m.name, config.GetAllocator()),
                             rapidjson::Value(m.value, config.GetAllocator()), config.GetAllocator());
        }
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        config.Accept(writer);
        portal.setConfigJson(out.GetString());
    }

    // Runs the loading scene as the first scene; its gate starts in the first frame.
    void runGate() {
        LoadingScene* s = LoadingScene::create();
        ASSERT_NE(s, nullptr);
        scene = s;
        director()->runWithScene(s);
        frame();
    }

    LoadingLayer* layer() const { return scene ? scene->getLoadingLayer() : nullptr; }

    // Steps frames until `done` holds, waiting on the HTTP client while a request is out.
    bool frameUntil(const std::function<bool()>& done) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kWallLimitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::HttpClient* http = eng::HttpClient::getInstance();
            if (http->getPendingCount() > 0) http->waitForResponse(20);
            frame();
        }
        return true;
    }

    // The one dialog on screen, or null.
    static DialogUtil* dialog() {
        const std::vector<DialogUtil*>& open = DialogManager::getIns()->getDialogs();
        return open.empty() ? nullptr : open.back();
    }
    bool waitForDialog() {
        return frameUntil([] { return dialog() != nullptr; });
    }
    // Buttons in menu order: OK first, then cancel on a confirm dialog.
    static eng::Node* dialogButton(size_t index) {
        DialogUtil* d = dialog();
        if (!d || !d->getMenu() || d->getMenu()->getChildren().size() <= index) return nullptr;
        return d->getMenu()->getChildren()[index];
    }
    // Lets the panel's opening scale finish, taps, and runs the frame the tap lands in.
    void tapDialogButton(size_t index) {
        advance(1.2f);
        eng::Node* button = dialogButton(index);
        ASSERT_NE(button, nullptr);
        director()->tapNode(button);
        frame();
    }

    // The lobby scene pushed over the loading scene.
    static bool lobbyIsUp() {
        return director()->getSceneStackDepth() == 2 &&
               dynamic_cast<GameListScene*>(director()->getRunningScene()) != nullptr;
    }

    static std::string text(const char* key) { return ConfigLoader::getInstance()->CFS(key); }

    testsupport::TempDir tmp;
    const std::string settingsFile = tmp.file("settings.xml");
    devportal::DevPortal portal;
    eng::RefPtr<LoadingScene> scene;
    std::vector<std::string> hostCalls;
};

}  // namespace gate_test
