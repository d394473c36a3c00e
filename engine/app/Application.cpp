/*
 * Keeps the one registered application and ties it to the director: run() installs the handlers
 * for background, foreground and end, then launches. The first object constructed holds the slot
 * until it is destroyed; one made meanwhile stays unregistered for good.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

Application* s_instance = nullptr;

std::function<void()>& closeHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

Application::Application() {
    if (s_instance) {
        ENG_LOGE("Application: a second application object: it will not run");
        return;
    }
    s_instance = this;
    m_registered = true;
}

Application::~Application() {
    // An unregistered object must not clear the slot and handlers of the registered one.
    if (!m_registered) return;
    s_instance = nullptr;
    // The director must not call into a freed application.
    Director* director = Director::getInstance();
    director->setBackgroundHandler(nullptr);
    director->setForegroundHandler(nullptr);
}

Application* Application::getInstance() {
    return s_instance;
}

bool Application::run() {
    if (!m_registered) {
        ENG_LOGE("Application: run refused: another application object is running");
        return false;
    }
    Director* director = Director::getInstance();
    director->setBackgroundHandler([this] { applicationDidEnterBackground(); });
    director->setForegroundHandler([this] { applicationWillEnterForeground(); });
    // Captures no application and looks the close handler up when the director ends, so a handler
    // set after run() still counts.
    director->setEndHandler([] {
        ENG_LOGI("Application: director ended: closing");
        if (closeHandler()) closeHandler()();
    });
    return applicationDidFinishLaunching();
}

void Application::setCloseHandler(std::function<void()> handler) {
    closeHandler() = std::move(handler);
}

}  // namespace eng
