#include "com/security/model/GameApplication.h"

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/model/BackgroundController.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/LoadingScene.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/SoundManager.h"
#include "engine/app/GLView.h"
#include "engine/base/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

GameApplication::~GameApplication() {
    if (ScreenPort::get() == &m_screens) ScreenPort::install(nullptr);
}

bool GameApplication::applicationDidFinishLaunching() {
    ScreenPort::install(&m_screens);
    ModuleState::registerStartup();
    eng::Director* director = eng::Director::getInstance();
    // The engine draws in 2D without depth testing only: no projection to choose.
    eng::random().seed(static_cast<int64_t>(eng::Clock::wallSeconds()));

    if (eng::GLView* view = eng::GLView::getCurrent()) view->attachToDirector();
    const eng::Size frame = director->getFrameSize();

    ConfigLoader::getInstance()->setSDVersion(false);

    EncryptContent content;
    const std::vector<std::string> searchPaths = EncryptContent::folderRes;

    // The width is always 1280; the height follows the screen's aspect ratio.
    const float designHeight = frame.width > 0 ? kDesignWidth * frame.height / frame.width : 0.0f;
    director->setDesignResolutionSize(kDesignWidth, designHeight);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths(searchPaths);
    // Misses are logged once by the file layer; it shows no notices.
    files->setResourcePassword(ModuleSettings::kResourcePassword);
    eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);

    for (const std::string& sheet : EncryptContent::packListLoading)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    // Without a device or context the effects stay silent; start-up goes on. The device opens
    // on its own thread, so the loading scene does not wait for the platform's audio.
    SoundManager::createSoundSystem(nullptr, OpenALSoundSystem::Opening::InBackground);

    director->setAnimationInterval(1.0 / 60.0);

    LoadingScene* scene = LoadingScene::create();
    if (!scene) {
        ENG_LOGE("GameApplication: the loading scene could not be built");
        return false;
    }
    director->runWithScene(scene);
    ENG_LOGI("GameApplication: launched: frame %gx%g, design %gx%g", static_cast<double>(frame.width),
             static_cast<double>(frame.height), static_cast<double>(kDesignWidth),
             static_cast<double>(designHeight));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    eng::AudioEngine::getInstance()->pauseAllEffects();
    BackgroundController::getIns()->onGamePause();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    eng::AudioEngine::getInstance()->resumeAllEffects();
    BackgroundController::getIns()->onGameResume();
}
