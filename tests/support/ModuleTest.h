#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/ModuleState.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "support/SceneChecks.h"

namespace testsupport {

// What the application has loaded once a player is in: the resource folders of the generated dev
// set, every sprite sheet of it and the dev message table, so that a screen a test builds finds
// the texts and pictures the running client has. A sheet loads once per process (loading it again
// does nothing; its pages decode only when drawn); the table goes with each reset.
inline void useDevResources() {
#ifdef TEST_BINARY_DIR
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets/");
    EncryptContent content;  // fills the folder and sheet lists, once
    files->setSearchPaths(EncryptContent::folderRes);
    files->setResourcePassword(ModuleSettings::kResourcePassword);
    eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const std::string& sheet : EncryptContent::packListLoading) frames->addSpriteFramesWithFile(sheet);
    for (const std::string& sheet : EncryptContent::packListInGame) frames->addSpriteFramesWithFile(sheet);
    ConfigLoader::getInstance()->loadLookupData();
#endif
}

// Base of the module's test fixtures: every test starts and ends with the module's class-wide
// state as a fresh process has it (after start-up registrations) and with a purged director, and
// with the dev resources loaded (useDevResources). A fixture installs the screen port it needs
// after calling SetUp.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        ModuleState::resetForTests();
        useDevResources();
    }
    void TearDown() override {
        // The connection first, so no listener of it outlives the engine state it reaches.
        ModuleState::resetForTests();
        eng::Director::getInstance()->purge();
    }
};

}  // namespace testsupport
