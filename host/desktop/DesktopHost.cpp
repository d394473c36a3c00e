/*
 * Runs the application in a desktop window by playing the part of the mobile host. run() applies
 * the options, starts the Java side and the surface, then repeats a cycle of input, frame, control
 * commands and waiting until a quit is asked for or the director has ended. handle() turns mouse,
 * wheel, key and window events into touches, scrolling, text editing and pause or resume. The
 * flags m_quit, m_paused and m_fingerDown carry state between events and frames, and shutdown()
 * takes everything down in a set order.
 */
#include "DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/SocketEV.h"
#include "engine/app/Application.h"
#include "engine/app/GLView.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "engine/views/EditBox.h"
#include "engine/views/ScrollView.h"
#include "platform/NativeApp.h"

namespace {

constexpr const char* kTitle = "Card portal";
// The mouse stands for a single finger, so each touch call uses the same id.
constexpr int kFingerId = 0;
// Design units one wheel notch scrolls.
constexpr float kWheelStep = 40;
// Host request that opens a link.
constexpr int kOpenUrlRequest = 13;

double nowSeconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, which frame pacing depends
    // on.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A text from a peer, printable on one line.
std::string escaped(const std::string& text) {
    std::string out;
    // The unsigned type matters: as signed values, bytes from 0x80 up would fall below 0x20 and
    // UTF-8 text would be escaped. A newline becomes \x0a, so the text stays on one line.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Links are printed, not opened; other requests show only their number (some carry keys).
void printHostRequest(const std::string& json) {
    rapidjson::Document doc;
    if (!VOJson::parse(json, doc, "desktop") || !doc.IsObject()) return;
    // A request without a number prints as -1; text that is not a JSON object prints nothing.
    const int function = VOJson::getInt(doc, "functionName", -1);
    const rapidjson::Value* params = VOJson::member(doc, "params");
    if (function == kOpenUrlRequest && params && params->IsArray() && !params->Empty() &&
        (*params)[0].IsString()) {
        std::printf("desktop: link %s\n", escaped((*params)[0].GetString()).c_str());
    } else {
        std::printf("desktop: host request %d\n", function);
    }
    std::fflush(stdout);
}

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options) : m_options(std::move(options)) {}

int DesktopHost::run() {
    if (!m_window.open(kTitle, m_options.width, m_options.height)) {
        std::fprintf(stderr, "desktop: no window: %s\n", m_window.error().c_str());
        return 1;
    }
    // The settings path, resource root, hosts and both callbacks are set before the application
    // starts, so that its start-up already runs with them.
    if (!m_options.settingsPath.empty()) eng::SettingsStore::getInstance()->setPath(m_options.settingsPath);
    eng::FileUtils::getInstance()->setResourceRoot(m_options.assets);
    // Without a backup host, the portal host serves as both.
    if (!m_options.portalHost.empty())
        ConfigLoader::getInstance()->setConfigHosts(
            m_options.portalHost, m_options.backupHost.empty() ? m_options.portalHost : m_options.backupHost);
    ModelLocator::getInstance()->setRequestObserver(printHostRequest);
    eng::Application::setCloseHandler([this] { m_quit = true; });

    if (!m_java.start(m_options.classPath)) {
        std::fprintf(stderr, "desktop: %s\n", m_java.error().c_str());
        return 1;
    }
    int width = 0, height = 0;
    m_window.drawableSize(width, height);
    m_java.surfaceCreated(width, height);
    if (!NativeApp::hasApplication()) {
        std::fprintf(stderr, "desktop: the application did not start\n");
        // The Java side and the window are already up here, so this exit needs the full teardown.
        shutdown();
        return 1;
    }
    eng::GLView* view = eng::GLView::getDirectorView();
    std::printf(
        "desktop: window %dx%d, %s\n", width, height,
        view && view->getGLES2Renderer() ? "drawn with GLES2" : "no GLES2 renderer: nothing is drawn");
    std::fflush(stdout);

    m_nextFrame = nowSeconds();
    eng::Director* director = eng::Director::getInstance();
    while (!m_quit && !director->isEnded()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (m_quit) {
            // As the module's own end does: scenes exit at the end of the next frame.
            director->end();
            m_java.drawFrame();
            break;
        }
        if (!m_paused) {
            m_java.drawFrame();
            m_window.swap();
        }
        // After the frame, so every answer sees the input before it applied and drawn.
        if (m_options.control) {
            ControlChannel::Status status;
            status.paused = m_paused;
            status.pixelsPerPointX = m_window.pixelsPerPointX();
            status.pixelsPerPointY = m_window.pixelsPerPointY();
            m_control.poll(status);
        }
        waitForNextFrame();
    }
    shutdown();
    std::printf("desktop: closed\n");
    std::fflush(stdout);
    return 0;
}

// One frame per animation interval; none while paused (the host's view stops drawing).
void DesktopHost::waitForNextFrame() {
    const double interval = eng::Director::getInstance()->getAnimationInterval();
    if (m_paused) {
        // With a null event SDL waits but leaves the event in the queue, so the next pass of the
        // loop handles it. The timeout keeps control commands served while paused.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(interval * 1000));
        // Keeps the schedule at the present, so resuming does not have to catch up on the paused
        // time.
        m_nextFrame = nowSeconds();
        return;
    }
    // The due time advances from the last due time, not from now, so time spent drawing shortens
    // the sleep. At 16 ms per frame, one due at 100 and finished at 110 sleeps until 116. If it
    // finishes at 140, 116 is before 124 and the schedule restarts at 140 without a sleep.
    m_nextFrame += interval;
    const double now = nowSeconds();
    // Behind by more than a frame (a slow frame, a stop in a debugger): start counting anew.
    if (m_nextFrame < now - interval) m_nextFrame = now;
    if (m_nextFrame > now) std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrame - now));
}

void DesktopHost::handle(const SDL_Event& event) {
    // SDL reports the mouse in window points while touches are in pixels: at two pixels per point,
    // a click at (100, 50) becomes (200, 100).
    const float sx = m_window.pixelsPerPointX();
    const float sy = m_window.pixelsPerPointY();
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_fingerDown) {
                m_fingerDown = true;
                m_java.touchBegin(kFingerId, static_cast<float>(event.button.x) * sx,
                                  static_cast<float>(event.button.y) * sy);
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_fingerDown)
                m_java.touchMove(kFingerId, static_cast<float>(event.motion.x) * sx,
                                 static_cast<float>(event.motion.y) * sy);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was passed on. After a pause has cancelled the
            // touch, the later button release is ignored.
            if (event.button.button == SDL_BUTTON_LEFT && m_fingerDown) {
                m_fingerDown = false;
                m_java.touchEnd(kFingerId, static_cast<float>(event.button.x) * sx,
                                static_cast<float>(event.button.y) * sy);
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // SDL reverses the sign when the system flips the scroll direction; negating it gives
            // the same meaning on both settings. The precise value may be a fraction, so half a
            // notch scrolls 20 design units.
            const float amount = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                 : event.wheel.preciseY;
            wheel(static_cast<int>(static_cast<float>(x) * sx), static_cast<int>(static_cast<float>(y) * sy),
                  amount);
            break;
        }
        case SDL_KEYDOWN:
            handleKey(event);
            break;
        case SDL_TEXTINPUT:
            eng::EditBox::injectText(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            frameSizeChanged();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimizing a window can bring both events, and restoring it likewise; setPaused()
            // ignores a repeat of the current state.
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setPaused(false);
            break;
        default:
            break;
    }
}

void DesktopHost::handleKey(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
            // Holding the key down must not step back through several screens. Backspace below
            // does accept repeats.
            if (event.key.repeat) break;
            // An edit box that has the keys takes Escape as the end of its editing.
            if (eng::EditBox::getFocused())
                eng::EditBox::injectEscape();
            else
                m_java.keyBack();
            break;
        case SDLK_BACKSPACE:
            eng::EditBox::injectBackspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!event.key.repeat) eng::EditBox::injectReturn();
            break;
        default:
            break;
    }
}

// The scroll view under the point (the last drawn of them) moves by whole notches, as a drag
// would move it, within its range.
void DesktopHost::wheel(int x, int y, float amount) {
    if (amount == 0) return;
    eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 design =
        director->convertPixelsToDesign(eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
    // The point and the amount are captured by value, and the scene is looked up inside the task,
    // so it works on whatever scene is running when it executes.
    director->runOnMainThread([design, amount] {
        eng::Director* d = eng::Director::getInstance();
        if (d->getSceneStackDepth() < 1 || !d->getRunningScene()) return;
        eng::ScrollView* target = nullptr;
        for (eng::ScrollView* view : eng::findAllOfType<eng::ScrollView>(d->getRunningScene())) {
            if (view->isVisibleOnStage() && view->isDragEnabled() && view->isTouchInside(design))
                target = view;
        }
        if (!target) return;
        eng::Vec2 offset = target->getContentOffset();
        // Wheel up shows what is above (or to the left): the content moves down (or right).
        if (target->getDirection() == eng::ScrollView::Direction::HORIZONTAL)
            offset.x += amount * kWheelStep;
        else
            offset.y -= amount * kWheelStep;
        // Clamped first, so the wheel cannot push the content past the ends of its range.
        target->setContentOffset(target->clampOffset(offset));
    });
}

void DesktopHost::setPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    // The touch is cancelled before the application is paused, so a button or slider being pressed
    // does not stay pressed while the release goes unseen.
    if (paused && m_fingerDown) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        m_fingerDown = false;
        m_java.touchCancel(kFingerId, static_cast<float>(x) * m_window.pixelsPerPointX(),
                           static_cast<float>(y) * m_window.pixelsPerPointY());
    }
    if (paused)
        m_java.pause();
    else
        m_java.resume();
}

// The design size stays; the no-border fit follows the new frame.
void DesktopHost::frameSizeChanged() {
    int width = 0, height = 0;
    // The frame is measured in drawable pixels, which can differ from the window's size in points.
    m_window.drawableSize(width, height);
    if (eng::GLView* view = eng::GLView::getDirectorView())
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

void DesktopHost::shutdown() {
    // The network and the application go before the window, so the application ends while the
    // window still exists.
    SocketEV::destroyInstance();
    NativeApp::shutdown();
    eng::HttpClient::destroyInstance();
    ModelLocator::getInstance()->setRequestObserver(nullptr);
    // The close handler captures this host, so it must not outlive it.
    eng::Application::setCloseHandler(nullptr);
    m_window.close();
}
