#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "support/ModuleTest.h"
#include "support/TestDirector.h"

namespace testsupport {

// A fresh director running a scene over one of the packed backgrounds, with the message table
// and the loading sheets: what the application's screens draw from before a game is open.
class AssetSceneTest : public ModuleTest {
protected:
    void openScene(const char* background) {
        resetDirector();
        EncryptContent content;  // fills the folder and sheet lists
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets/");
        files->setSearchPaths(EncryptContent::folderRes);
        files->setResourcePassword(ModuleSettings::kResourcePassword);
        eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
        for (const std::string& sheet : EncryptContent::packListLoading)
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        ASSERT_TRUE(ConfigLoader::getInstance()->loadLookupData());
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        eng::Sprite* shown = eng::Sprite::create(background);
        shown->setPosition(640, 360);
        scene->addChild(shown);
    }
    void TearDown() override {
        scene.reset();
        ModuleTest::TearDown();
    }

public:
    static eng::Director* director() { return eng::Director::getInstance(); }
    // A full second, so opening animations have ended: beforeLastFrame() then lastFrame().
    static void frame() {
        beforeLastFrame();
        lastFrame();
    }
    static void beforeLastFrame() { director()->advance(1.0f - kFrame, kFrame); }
    static void lastFrame() { director()->stepFrame(kFrame); }
    static constexpr float kFrame = 1 / 60.f;

protected:
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace testsupport
