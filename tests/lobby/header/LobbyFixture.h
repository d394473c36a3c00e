#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ScreenPort.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "support/DevAssets.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/TempDir.h"
#include "support/TestDirector.h"
#include "ui/ImageSync.h"
#include "ui/WaitingScreen.h"

namespace lobbytest {

// The generated dev resource set, with the login and lobby sheets, loaded once per process.
inline void useDevAssets() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    testsupport::loadDevAssets({"quorbellogin", "quorbelingame3"});
}

// A running 1280x720 scene, a settings file of its own, no message table (a key shows as itself),
// scripted HTTP and a recording screen port.
class LobbyTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        testsupport::resetDirector();
        useDevAssets();
        eng::Label::setDeterministicMetrics(true);
        eng::SettingsStore::getInstance()->setPath(dir.file("settings.json"));
        ScreenPort::install(&port);
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        http = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        frame();
    }

    void TearDown() override {
        WaitingScreen::stopWaitingScreen();
        scene.reset();
        testsupport::ModuleTest::TearDown();
        eng::HttpClient::destroyInstance();
        ImageSync::destroyInstance();
        eng::SettingsStore::destroyInstance();
    }

    // The remote configuration with these members over an empty object.
    static void useConfig(const std::string& members) {
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig("{" + members + "}"));
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = 1 / 60.f) { director()->stepFrame(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Nodes of the running scene showing exactly `text`.
    size_t shown(const std::string& text) const {
        size_t n = 0;
        for (eng::Node* node : eng::findByText(scene.get(), text)) n += node->isVisible() ? 1 : 0;
        return n;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    testsupport::RecordingScreenPort port;
    eng::FakeHttpTransport* http = nullptr;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace lobbytest
