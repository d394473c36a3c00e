#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"
#include "ui/EngineScreenPort.h"
#include "ui/WaitingScreen.h"

// A fresh loader over the generated dev resource set, the real screens, a settings file of its
// own and the log captured, for each test.
class ConfigTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        ScreenPort::install(&screens_);
        eng::SettingsStore::getInstance()->setPath(dir_ + "/settings.json");
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets");
        files->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
        files->setResourcePassword(ModuleSettings::kResourcePassword);
    }

    void TearDown() override {
        eng::HttpClient::destroyInstance();
        WaitingScreen::stopWaitingScreen();
        testsupport::ModuleTest::TearDown();
        // No frame loop runs here: drop what was autoreleased.
        eng::AutoreleasePool::current().drain();
        eng::FileUtils::destroyInstance();
        eng::SettingsStore::destroyInstance();
    }

    size_t countLogs(const std::string& part) { return log_.count(part); }
    bool logContains(const std::string& part) { return log_.contains(part); }

    testsupport::TempDir tmp_;
    const std::string dir_ = tmp_.path();
    testsupport::LogCapture log_;
    EngineScreenPort screens_;
};
