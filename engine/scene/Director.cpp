/*
 * Runs the main loop: a frame drains the queued work and then, unless animation is stopped, ticks
 * the scheduler, applies the scene change and draws. Calls that change scenes edit the stack, park
 * leaving scenes in m_dispose and set m_changePending; the change step later compares the top of
 * the stack with m_running and sends the enter, exit and cleanup callbacks. Host input goes
 * through a mutex-guarded queue, so its handlers run inside a frame. Ending and purging share one
 * teardown that works at once, without the change step.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace eng {

namespace {

// Id used by tap()/tapNode(); a tap begins and ends within one frame.
constexpr int kTapTouchId = 0x7ffffff0;

// The steady clock never jumps when the wall clock is set. Its zero point is arbitrary, so only
// differences between two readings mean anything.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: scenes and caches may still reach it while statics are torn down.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()),
      m_keyDispatcher(std::make_unique<KeyDispatcher>()),
      m_nullRenderer(std::make_unique<NullRenderer>()) {
    // Once: purge() keeps the hooks, and init() runs again at each purge.
    addTeardownHook([] { HttpClient::getInstance()->cancelAll(); });
    // Needs the scheduler, the action manager and the null renderer, so it runs after the
    // initialiser list has made them.
    init();
}

void Director::init() {
    m_renderer = m_nullRenderer.get();
    m_frameClock = steadySeconds;
    // Has to be repeated after a purge, whose unscheduleAll() would otherwise leave actions
    // without updates.
    m_scheduler->scheduleUpdate(m_actionManager, Scheduler::kPrioritySystem, false);
    // HTTP answers are the first timer of every tick, before any the module registers; what is
    // pending never reaches the screens of a purge or of the end.
    HttpClient::setDeliverySource([] { return Director::getInstance()->getScheduler(); });
    // Takes the scheduler directly: during construction a call to getInstance() would re-enter the
    // initialisation of its own static.
    HttpClient::getInstance()->attachDelivery(m_scheduler);
    updateDesignMetrics();
}

// ---------------------------------------------------------------- scene stack

bool Director::inStack(const Scene* scene) const {
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!m_stack.empty()) {
        ENG_LOGW("Director: runWithScene ignored: a scene is already running");
        return;
    }
    m_stack.emplace_back(scene);
    m_changePending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // A scene may be on the stack once only: the change step asks inStack() whether a scene has
    // really left.
    if (inStack(scene)) {
        ENG_LOGW("Director: pushScene ignored: %s is already on the stack", scene->typeName());
        return;
    }
    m_stack.emplace_back(scene);
    // A transition belongs to the latest change alone, so each later change drops the one that was
    // waiting.
    m_pendingTransition.reset();
    m_changePending = true;
}

void Director::pushScene(Scene* scene, TransitionScene* transition) {
    // Goes first because it clears m_pendingTransition. If it refuses a scene lying deeper in the
    // stack, the top is another scene and the transition is ignored.
    pushScene(scene);
    if (transition && scene && m_stack.back().get() == scene) {
        transition->m_in.reset(scene);
        m_pendingTransition.reset(transition);
    }
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    if (m_stack.back().get() == scene) return;
    if (inStack(scene)) {
        ENG_LOGW("Director: replaceScene ignored: %s is already on the stack", scene->typeName());
        return;
    }
    // Keeps the old top alive until the change step has sent its callbacks. With [A, B], replacing
    // by C gives the stack [A, C] and B in m_dispose.
    m_dispose.push_back(m_stack.back());
    m_stack.back().reset(scene);
    m_pendingTransition.reset();
    m_changePending = true;
}

void Director::popScene() {
    // Counts changes not yet applied: two pops in one frame on [A, B] remove B and then refuse A.
    if (m_stack.size() <= 1) {
        ENG_LOGW("Director: popScene ignored: the last scene is never popped");
        return;
    }
    m_dispose.push_back(m_stack.back());
    m_stack.pop_back();
    m_pendingTransition.reset();
    m_changePending = true;
}

void Director::popToSceneStackLevel(int level) {
    if (level < 1) {
        ENG_LOGW("Director: popToSceneStackLevel(%d) ignored: the last scene is never popped", level);
        return;
    }
    // The level is at least 1 here, so the cast cannot wrap. On [A, B, C, D], level 2 disposes D,
    // then C, while level 4 or more changes nothing.
    if (static_cast<size_t>(level) >= m_stack.size()) return;
    while (m_stack.size() > static_cast<size_t>(level)) {
        m_dispose.push_back(m_stack.back());
        m_stack.pop_back();
    }
    m_pendingTransition.reset();
    m_changePending = true;
}

Scene* Director::getRunningScene() const {
    return m_running.get();
}

TransitionScene* Director::getRunningTransition() const {
    return m_transition.get();
}

void Director::transitionFinished(TransitionScene* transition) {
    // Only sets a flag, as the call may come from inside the transition's own update. Comparing
    // pointers ignores a transition that is no longer the running one.
    if (transition && transition == m_transition.get()) m_transitionDone = true;
}

void Director::completeTransition() {
    // Moved out first, so callbacks below see no running transition, while the local reference
    // keeps it alive to the end of this method.
    RefPtr<TransitionScene> t = std::move(m_transition);
    m_transition.reset();
    m_transitionDone = false;
    // Own references to both scenes, so neither can be freed while complete() and the callbacks
    // run.
    RefPtr<Scene> in(t->getInScene());
    RefPtr<Scene> out(t->getOutScene());
    t->complete();
    // The outgoing scene has been running under the transition since applySceneChange() started
    // it; its exit was put off until now.
    if (out && out->isRunning()) out->onExit();
    if (in && in.get() == m_running.get() && in->isRunning()) in->onEnterTransitionDidFinish();
    m_touchDispatcher->setDispatchEvents(true);
}

void Director::applySceneChange() {
    // A transition ends on its own timer, or early when another change comes.
    if (m_transition && (m_transitionDone || m_changePending)) completeTransition();
    if (!m_changePending) return;
    // Cleared before any callback, so a change requested from onEnter or onExit stays pending for
    // the next frame.
    m_changePending = false;

    // Only the final top counts. If B is pushed and popped over A within one frame, A gets no
    // callbacks and B is cleaned up without ever entering.
    RefPtr<Scene> next(m_stack.empty() ? nullptr : m_stack.back().get());
    RefPtr<TransitionScene> transition = std::move(m_pendingTransition);
    m_pendingTransition.reset();
    RefPtr<Scene> old = m_running;
    // A scene popped and pushed again before this step is back on the stack, so it must not be
    // cleaned up.
    std::vector<RefPtr<Scene>> leaving;
    for (RefPtr<Scene>& s : m_dispose)
        if (!inStack(s.get())) leaving.push_back(std::move(s));
    m_dispose.clear();

    // The outgoing scene must still be on the stack to be animated. If A is replaced by B and C is
    // then pushed with a transition, A is leaving for good, so C comes in plainly.
    const bool animate = transition && old && next && old.get() != next.get() && inStack(old.get()) &&
                         transition->getInScene() == next.get();
    if (animate) {
        // The outgoing scene exits when the transition ends; the incoming one runs from now.
        m_running = next;
        old->onExitTransitionDidStart();
        next->onEnter();
        m_transition = transition;
        // No touches reach either scene while both are shown; completeTransition() turns dispatch
        // on again.
        m_touchDispatcher->setDispatchEvents(false);
        transition->start(next.get(), old.get());
    } else if (old.get() != next.get()) {
        // A scene covered by a push exits here but gets no cleanup, since it stays on the stack
        // and enters again when uncovered.
        if (old && old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
    }
    // Scenes that left the stack: exit if still running, clean up, then the last reference goes.
    for (RefPtr<Scene>& s : leaving) {
        // The old scene has normally exited above; the check prevents a second exit.
        if (s->isRunning()) {
            s->onExitTransitionDidStart();
            s->onExit();
        }
        s->cleanup();
    }
    // Drops all three references held here (m_running, old, leaving) before the next scene enters,
    // so a scene nobody else holds is destroyed first and the two need not share memory.
    if (!animate && old.get() != next.get()) {
        m_running.reset();
        old.reset();
        leaving.clear();
        m_running = next;
        if (next) {
            next->onEnter();
            next->onEnterTransitionDidFinish();
        }
    }
}

void Director::teardownScenes() {
    // Lets the outgoing scene of a running transition exit before everything is cleaned up.
    if (m_transition) completeTransition();
    if (m_running && m_running->isRunning()) {
        m_running->onExitTransitionDidStart();
        m_running->onExit();
    }
    // From the top down, the reverse of the order in which the scenes were stacked.
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) (*it)->cleanup();
    for (RefPtr<Scene>& s : m_dispose) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    m_pendingTransition.reset();
    // Reset after the callbacks, so a change requested during an exit or cleanup is not applied
    // later.
    m_changePending = false;
    m_transitionDone = false;
    m_running.reset();
    m_dispose.clear();
    while (!m_stack.empty()) m_stack.pop_back();
}

void Director::applyEnd() {
    m_endRequested = false;
    // Answers to requests still in flight would reach released screens.
    runTeardownHooks();
    teardownScenes();
    m_touches.clear();
    // Frees autoreleased objects before the end handler runs, as it may close the application.
    AutoreleasePool::current().drain();
    // Set before the handler, so a stepFrame() call from inside it returns at once.
    m_ended = true;
    ENG_LOGI("Director: ended: all scenes released");
    if (m_endHandler) m_endHandler();
}

// ---------------------------------------------------------------- design resolution

void Director::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateDesignMetrics();
}

void Director::setDesignResolutionSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) {
        ENG_LOGW("Director: design resolution %gx%g ignored", static_cast<double>(width),
                 static_cast<double>(height));
        return;
    }
    m_designSize = Size(width, height);
    updateDesignMetrics();
}

// The larger ratio fills the frame and crops the other axis. A 2400x1080 frame with a 1280x720
// design gives 1.875 and 1.5, so the scale is 1.875. Without a usable size it is 1, which keeps
// later divisions valid.
void Director::updateDesignMetrics() {
    if (m_frameSize.width > 0 && m_frameSize.height > 0 && m_designSize.width > 0 && m_designSize.height > 0)
        m_scale = std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    else
        m_scale = 1;
}

Size Director::getVisibleSize() const {
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0) return m_designSize;
    return Size(m_frameSize.width / m_scale, m_frameSize.height / m_scale);
}

// Lower left corner of the visible part. For 2400x1080 over 1280x720 the visible size is 1280x576,
// so the origin is (0, 72).
Vec2 Director::getVisibleOrigin() const {
    const Size v = getVisibleSize();
    return Vec2((m_designSize.width - v.width) / 2, (m_designSize.height - v.height) / 2);
}

Vec2 Director::convertPixelsToDesign(Vec2 pixels) const {
    // Offsets are zero or negative on a cropped axis. In the same example offY is (1080 - 1350) /
    // 2 = -135, so the bottom pixel row edge, y = 1080, maps to 135 / 1.875 = 72, the visible
    // origin.
    const float offX = (m_frameSize.width - m_designSize.width * m_scale) / 2;
    const float offY = (m_frameSize.height - m_designSize.height * m_scale) / 2;
    return Vec2((pixels.x - offX) / m_scale, (m_frameSize.height - pixels.y - offY) / m_scale);
}

// ---------------------------------------------------------------- pacing and frames

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    // A repeated start must not set m_restarted, which would throw away the time of a normal
    // frame.
    if (m_animating) return;
    m_animating = true;
    m_restarted = true;
}

void Director::setFrameClock(std::function<double()> clock) {
    m_frameClock = clock ? std::move(clock) : std::function<double()>(steadySeconds);
    // Readings of two clocks cannot be compared, so the next mainLoop() starts with dt 0. A
    // negative value means no previous reading, so a clock should not return one.
    m_lastClock = -1;
}

void Director::mainLoop() {
    const double now = m_frameClock();
    // Subtracted as doubles and narrowed afterwards, because a large clock value in a float would
    // lose the few milliseconds of a frame.
    const double dt = m_lastClock < 0 ? 0 : now - m_lastClock;
    m_lastClock = now;
    stepFrame(static_cast<float>(dt));
}

void Director::stepFrame(float dt) {
    if (m_ended) return;
    // (1) main-thread queue and host input, in arrival order
    drainQueue();
    // Tested after the queue has drained, so a queued start or stop already counts in this frame.
    // A negative, zero or NaN dt still runs a whole frame, with 0 seconds.
    if (m_animating) {
        // The first frame after a start counts from the start.
        if (m_restarted || !(dt > 0)) dt = 0;
        m_restarted = false;
        m_deltaTime = dt;
        m_totalTime += dt;
        ++m_frames;
        // (2) per-frame updates (action runner first), then timers
        m_scheduler->update(dt);
        // (3)
        applySceneChange();
        // (4)
        m_renderer->beginFrame(m_designSize);
        if (m_transition)
            m_transition->visit(*m_renderer, AffineTransform::identity());
        else if (m_running)
            m_running->visit(*m_renderer, AffineTransform::identity());
        m_renderer->endFrame();
    }
    // (5)
    AutoreleasePool::current().drain();
    // Outside the animation check, so end() also works while stopped.
    if (m_endRequested) applyEnd();
}

void Director::advance(float seconds, float dt) {
    if (!(dt > 0) || !(seconds > 0)) return;
    // Whole frames of exactly dt; a remainder (beyond rounding noise) gets one shorter frame.
    const double ratio = static_cast<double>(seconds) / dt;
    // 0.27 seconds at 0.1 gives a ratio of 2.7, which rounds to 3 and is off by 0.3, so two full
    // frames run and about 0.07 remains. One second at 1/60 lands on 60 within the tolerance and
    // leaves no rest.
    long frames = std::lround(ratio);
    double rest = 0;
    if (std::fabs(ratio - static_cast<double>(frames)) >= 1e-3) {
        frames = static_cast<long>(std::floor(ratio));
        rest = static_cast<double>(seconds) - static_cast<double>(frames) * dt;
    }
    // Checked before every frame, since one of them may carry out end().
    for (long i = 0; i < frames && !m_ended; ++i) stepFrame(dt);
    if (rest > 0 && !m_ended) stepFrame(static_cast<float>(rest));
}

// ---------------------------------------------------------------- rendering and reload

void Director::setRenderer(Renderer* renderer) {
    m_renderer = renderer ? renderer : m_nullRenderer.get();
}

void Director::reloadGLContext() {
    // Iterates over a copy, so a hook may add or remove hooks. One removed during the run is still
    // called this time.
    const auto hooks = m_reloadHooks;
    for (const auto& hook : hooks) hook.second();
}

int Director::addReloadHook(std::function<void()> hook) {
    // Real ids start at 1, so 0 means nothing was added.
    if (!hook) return 0;
    const int id = m_nextHookId++;
    m_reloadHooks.emplace_back(id, std::move(hook));
    return id;
}

void Director::removeReloadHook(int id) {
    m_reloadHooks.erase(std::remove_if(m_reloadHooks.begin(), m_reloadHooks.end(),
                                       [id](const auto& h) { return h.first == id; }),
                        m_reloadHooks.end());
}

// ---------------------------------------------------------------- queue and input

void Director::runOnMainThread(std::function<void()> fn) {
    // An empty function would throw when the queue calls it.
    if (fn) post(std::move(fn));
}

void Director::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
}

void Director::drainQueue() {
    std::vector<std::function<void()>> batch;
    {
        // Held only for the swap: the tasks run unlocked, so they can post more work without
        // deadlocking on this mutex.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_queue);
    }
    // What these post runs next frame.
    for (auto& fn : batch) fn();
}

void Director::applyTouch(TouchPhase phase, int id, Vec2 design) {
    auto it = m_touches.find(id);
    if (phase == TouchPhase::Began) {
        if (it != m_touches.end()) {
            // A pointer that began again without ending: finish the old one first.
            RefPtr<Touch> old = it->second;
            // The local reference keeps the touch alive once the map entry is gone.
            m_touches.erase(it);
            m_touchDispatcher->touchCancelled(old.get());
        }
        RefPtr<Touch> touch(new Touch(id, design, m_totalTime));
        touch->release();  // RefPtr holds the only reference
        m_touches[id] = touch;
        m_touchDispatcher->touchBegan(touch.get());
        return;
    }
    // Moves and ends of an unknown id are dropped, for example those of a finger that was down
    // when purge() cleared the map.
    if (it == m_touches.end()) return;
    RefPtr<Touch> touch = it->second;
    // Done before dispatch, so handlers read the new position and time from the touch.
    touch->moveTo(design, m_totalTime);
    switch (phase) {
        case TouchPhase::Moved:
            m_touchDispatcher->touchMoved(touch.get());
            break;
        case TouchPhase::Ended:
            // Removed before the callback, so activeTouchCount() no longer includes it there; the
            // local reference keeps the object valid.
            m_touches.erase(id);
            m_touchDispatcher->touchEnded(touch.get());
            break;
        case TouchPhase::Cancelled:
            m_touches.erase(id);
            m_touchDispatcher->touchCancelled(touch.get());
            break;
        case TouchPhase::Began:
            break;
    }
}

void Director::touchBegan(int id, Vec2 design) {
    post([this, id, design] { applyTouch(TouchPhase::Began, id, design); });
}

void Director::touchMoved(int id, Vec2 design) {
    post([this, id, design] { applyTouch(TouchPhase::Moved, id, design); });
}

void Director::touchEnded(int id, Vec2 design) {
    post([this, id, design] { applyTouch(TouchPhase::Ended, id, design); });
}

void Director::touchCancelled(int id, Vec2 design) {
    post([this, id, design] { applyTouch(TouchPhase::Cancelled, id, design); });
}

void Director::handleTouchPixels(TouchPhase phase, int id, float px, float py) {
    // Converted on arrival with the scale of that moment; a resize before the queue drains does
    // not move the touch.
    const Vec2 design = convertPixelsToDesign(Vec2(px, py));
    post([this, phase, id, design] { applyTouch(phase, id, design); });
}

void Director::tap(Vec2 design) {
    touchBegan(kTapTouchId, design);
    touchEnded(kTapTouchId, design);
}

void Director::tapNode(const Node* node) {
    if (!node) return;
    const Size& s = node->getContentSize();
    // The point is fixed now, so a node that moves before the next frame is tapped where it was. A
    // 200x100 node is hit at its local (100, 50).
    tap(node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
}

void Director::pressBack() {
    post([this] { m_keyDispatcher->dispatchBackClicked(); });
}

void Director::enterBackground() {
    // The handler is looked up when the queue runs, so one set after this call still takes effect.
    post([this] {
        if (m_backgroundHandler)
            m_backgroundHandler();
        else
            stopAnimation();
    });
}

void Director::enterForeground() {
    // Can wake a stopped loop because stepFrame() drains the queue even then.
    post([this] {
        if (m_foregroundHandler)
            m_foregroundHandler();
        else
            startAnimation();
    });
}

// ---------------------------------------------------------------- tests

void Director::addTeardownHook(std::function<void()> hook) {
    if (hook) m_teardownHooks.push_back(std::move(hook));
}

void Director::runTeardownHooks() {
    // Walks the live list, unlike reloadGLContext(), so a hook must not add another one.
    for (const auto& hook : m_teardownHooks) hook();
}

void Director::purge() {
    // Answers to an earlier test's requests must not reach the next one.
    runTeardownHooks();
    teardownScenes();
    m_touches.clear();
    {
        // Emptied after the teardown, so work posted by exit callbacks is dropped too.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_touchDispatcher->removeAllDelegates();
    // A purge can interrupt a transition or follow one, and the next test must start with touches
    // enabled.
    m_touchDispatcher->setDispatchEvents(true);
    m_keyDispatcher->removeAllDelegates();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    AutoreleasePool::current().drain();
    AutoreleasePool::current().drain();

    // Assigned directly: init() below recomputes the scale from both sizes, so these must come
    // before it.
    m_frameSize = Size(1280, 720);
    m_designSize = Size(1280, 720);
    m_contentScaleFactor = 1;
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_restarted = false;
    m_lastClock = -1;
    m_endRequested = false;
    // Lets stepFrame() work again after an earlier end.
    m_ended = false;
    m_endHandler = nullptr;
    m_backgroundHandler = nullptr;
    m_foregroundHandler = nullptr;
    m_frames = 0;
    m_totalTime = 0;
    m_deltaTime = 0;
    m_nullRenderer->reset();
    init();
}

}  // namespace eng
