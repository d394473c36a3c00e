/*
 * Surrounds each test with settings in a temporary directory and a scripted HTTP transport, so
 * requests never leave the process. Derived tests script answers through http_, step frames to
 * have them delivered, then read back the requested addresses and the log. A derived SetUp has to
 * call this one first, because http_ is null until then.
 */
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
#include "support/LogCapture.h"
#include "support/ModuleTest.h"
#include "support/TempDir.h"

// A clean director and module state, a settings file of its own, a scripted HTTP transport and
// a captured log.
class BridgeTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        testsupport::ModuleTest::SetUp();
        eng::SettingsStore::getInstance()->setPath(settingsFile_);
        auto transport = std::make_unique<eng::FakeHttpTransport>();
        // The address is taken before the unique_ptr is moved into the client, since the local
        // pointer no longer holds the transport afterwards.
        http_ = transport.get();
        eng::HttpClient::getInstance()->setTransport(std::move(transport));
    }

    void TearDown() override {
        eng::HttpClient::destroyInstance();
        testsupport::ModuleTest::TearDown();
        eng::SettingsStore::destroyInstance();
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

    bool logHas(const std::string& part) const { return log_.contains(part); }

    // Has to stay above dir_ and settingsFile_: members initialise in declaration order, and both
    // paths are taken from it.
    testsupport::TempDir tmp_;
    const std::string dir_ = tmp_.path();
    const std::string settingsFile_ = tmp_.file("settings.json");
    eng::FakeHttpTransport* http_ = nullptr;
    testsupport::LogCapture log_;
};
