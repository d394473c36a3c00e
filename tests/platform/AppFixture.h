#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "JvmEnvironment.h"
#include "engine/base/FakeHttpTransport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "platform/NativeApp.h"

// Each test launches the application afresh over the dev resource set, with the portal offline
// (every request fails at once), and tears it down again.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        NativeApp::shutdown();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setResourceRoot(kAssets);
        auto offline = std::make_unique<eng::FakeHttpTransport>();
        offline->failPrefix("http", "offline in tests");
        eng::HttpClient::getInstance()->setTransport(std::move(offline));
    }
    void TearDown() override {
        NativeApp::shutdown();
        eng::HttpClient::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }

    // The renderer's surface entry, as the host calls it.
    static void init(int width, int height) {
        hostjvm::callStatic(hostjvm::rendererClass(), "nativeInit", "(II)V", jint(width), jint(height));
    }

    const std::string kAssets = std::string(TEST_BINARY_DIR) + "/assets";
};
