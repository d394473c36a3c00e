#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "com/security/model/UserVO.h"
#include "engine/base/SettingsStore.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"

// Each test gets its own settings file in a fresh temporary folder and the module's class-wide
// state as a fresh process has it.
class ModelTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
    }

    void TearDown() override {
        testsupport::ModuleTest::TearDown();
        eng::SettingsStore::destroyInstance();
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

    testsupport::TempDir tmp_;
    const std::string dir_ = tmp_.path();
    const std::string settingsFile_ = tmp_.file("settings.json");
};
