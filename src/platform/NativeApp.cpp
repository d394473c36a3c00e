/*
 * Drives the engine from the host's renderer calls. The first init builds the view and then the
 * application, which this file owns in static pointers; frames, touches and the back key go
 * straight to the director, while pause and resume go to the application. Text from the host's
 * dialog travels through the director's main-thread queue to the one registered handler.
 */
#include "platform/NativeApp.h"

#include <memory>

#include "com/security/model/GameApplication.h"
#include "com/security/model/SoundManager.h"
#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

namespace {

std::unique_ptr<eng::GLView> s_view;
std::unique_ptr<GameApplication> s_app;
std::function<void(const std::string&)> s_editBoxHandler;

}  // namespace

void NativeApp::init(int width, int height) {
    if (eng::GLView* view = eng::GLView::getDirectorView()) {
        ENG_LOGI("NativeApp: GL context recreated: reloading");
        view->reloadContext();
        eng::NotificationCenter::getInstance()->postNotification(kForegroundNotification);
        return;
    }
    // Without this check a second GameApplication would replace the one that exists while the
    // director has no view.
    if (s_app) {
        ENG_LOGW("NativeApp: init %dx%d ignored: the application runs without a view", width, height);
        return;
    }
    if (width <= 0 || height <= 0) {
        ENG_LOGE("NativeApp: init refused: frame %dx%d", width, height);
        return;
    }
    s_view = eng::GLView::create(width, height);
    s_app = std::make_unique<GameApplication>();
    if (!s_app->run()) ENG_LOGE("NativeApp: the application did not launch");
}

void NativeApp::render() {
    eng::Director::getInstance()->mainLoop();
}

void NativeApp::touch(eng::Director::TouchPhase phase, int id, float x, float y) {
    eng::Director::getInstance()->handleTouchPixels(phase, id, x, y);
}

void NativeApp::keyBack() {
    eng::Director::getInstance()->pressBack();
}

void NativeApp::pause() {
    // A pause that arrives while there is no application does nothing; resume follows the same
    // rule.
    if (eng::Application* app = eng::Application::getInstance()) app->applicationDidEnterBackground();
}

void NativeApp::resume() {
    if (eng::Application* app = eng::Application::getInstance()) app->applicationWillEnterForeground();
}

void NativeApp::editBoxResult(const std::string& text) {
    // The text is captured by value because the lambda runs later. The handler is looked up at
    // that moment, so a box that stopped editing meanwhile gets nothing.
    eng::Director::getInstance()->runOnMainThread([text] {
        if (s_editBoxHandler)
            s_editBoxHandler(text);
        else
            ENG_LOGW("NativeApp: edit-box result dropped: no box is editing");
    });
}

void NativeApp::setEditBoxResultHandler(std::function<void(const std::string&)> handler) {
    s_editBoxHandler = std::move(handler);
}

bool NativeApp::hasApplication() {
    return s_app != nullptr;
}

void NativeApp::shutdown() {
    // The director is purged while the application and the view still exist.
    eng::Director::getInstance()->purge();
    s_app.reset();
    s_view.reset();
    SoundManager::destroySoundSystem();
    s_editBoxHandler = nullptr;
}
