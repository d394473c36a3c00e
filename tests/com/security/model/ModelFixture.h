#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "com/security/model/EmailVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/UserVO.h"
#include "engine/base/SettingsStore.h"

// Each test gets its own settings file in a fresh temporary folder and signed-out
// class-wide state.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/model_vo_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        settingsFile_ = dir_ + "/settings.json";
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
        UserVO::userId = 0;
        UserVO::name.clear();
        UserVO::gcmToken.clear();
        UserVO::loginType = 3;
        NewsVO::logout();
        EmailVO::logout();
    }

    void TearDown() override {
        eng::SettingsStore::destroyInstance();
        std::remove(settingsFile_.c_str());
        std::remove(dir_.c_str());
    }

    // The store as a new process sees it.
    void restart() {
        eng::SettingsStore::destroyInstance();
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
    }

    // Parses a JSON text written by the test itself.
    static rapidjson::Document json(const char* text) {
        rapidjson::Document d;
        d.Parse(text);
        EXPECT_FALSE(d.HasParseError()) << text;
        return d;
    }

    std::string dir_;
    std::string settingsFile_;
};
