#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"

// A clean director, a settings file of its own, a scripted HTTP transport and a captured log.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        char tmpl[] = "/tmp/bridge_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        settingsFile_ = dir_ + "/settings.json";
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        http_ = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
        eng::setLogSink([this](eng::LogLevel, const std::string& line) { log_.push_back(line); });
        UserVO::userId = 0;
        UserVO::name.clear();
        UserVO::avatarURL.clear();
        UserVO::gcmToken.clear();
        UserVO::loginType = 3;
        UserVO::currentGameId.clear();
        UserVO::isReconnect = false;
    }

    void TearDown() override {
        eng::setLogSink(nullptr);
        SocketEV::destroyInstance();
        eng::HttpClient::destroyInstance();
        ConfigLoader::destroyInstance();
        eng::Director::getInstance()->purge();
        eng::SettingsStore::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    // The settings store as a new process sees it.
    void restart() {
        eng::SettingsStore::destroyInstance();
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
    }

    // Delivers what the fake transport answered.
    void frame(float dt = 1 / 60.f) { eng::Director::getInstance()->stepFrame(dt); }

    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& r : http_->requests()) out.push_back(r.url);
        return out;
    }

    bool logHas(const std::string& part) const {
        for (const std::string& line : log_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::string dir_;
    std::string settingsFile_;
    eng::FakeHttpTransport* http_ = nullptr;
    std::vector<std::string> log_;
};
