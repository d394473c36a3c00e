#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "ui/WaitingScreen.h"

// A fresh loader over the generated dev resource set, a settings file of its own and the log
// captured, for each test.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/config_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        eng::SettingsStore::getInstance()->setPath(dir_ + "/settings.json");
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets");
        files->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
        files->setResourcePassword(ModuleSettings::kResourcePassword);
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logs_.push_back(line);
        });
    }

    void TearDown() override {
        ConfigLoader::destroyInstance();
        eng::HttpClient::destroyInstance();
        WaitingScreen::stopWaitingScreen();
        // No frame loop runs here: drop the cover's actions and what was autoreleased.
        eng::Director::getInstance()->purge();
        eng::AutoreleasePool::current().drain();
        eng::FileUtils::destroyInstance();
        eng::SettingsStore::destroyInstance();
        eng::setLogSink(nullptr);
        std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    size_t countLogs(const std::string& part) {
        std::lock_guard<std::mutex> lock(logMutex_);
        size_t n = 0;
        for (const std::string& line : logs_) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    bool logContains(const std::string& part) { return countLogs(part) > 0; }

    std::string dir_;
    std::mutex logMutex_;
    std::vector<std::string> logs_;
};
