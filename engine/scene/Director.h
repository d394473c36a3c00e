#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class ActionManager;
class KeyDispatcher;
class Node;
class NullRenderer;
class Renderer;
class Scene;
class Scheduler;
class Touch;
class TouchDispatcher;
class TransitionScene;

// Runs frames on the GL thread. One frame, stepFrame(dt):
// (1) drain the main-thread queue and queued host input in arrival order, (2) scheduler tick
// (action runner first), (3) apply the pending scene change, (4) visit/draw the running scene,
// (5) drain the autorelease pool. end() acts at the end of the frame.
class Director {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    static Director* getInstance();

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    KeyDispatcher* getKeyDispatcher() const { return m_keyDispatcher.get(); }

    // --- scene stack; changes apply in the scene-change step of the next frame
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void pushScene(Scene* scene, TransitionScene* transition);
    void replaceScene(Scene* scene);
    // The last scene is never popped.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    // Keeps the bottom `level` scenes (1 = root); the others exit, are cleaned up and released.
    void popToSceneStackLevel(int level);
    // The scene made current (during a transition: the incoming one).
    Scene* getRunningScene() const;
    // Scenes on the stack, counting changes not yet applied.
    int getSceneStackDepth() const { return static_cast<int>(m_stack.size()); }
    int getSceneCount() const { return getSceneStackDepth(); }
    TransitionScene* getRunningTransition() const;
    // A transition's time is up: it completes in the next scene-change step.
    void transitionFinished(TransitionScene* transition);
    bool isSceneChangePending() const { return m_changePending; }

    // --- design resolution (no border)
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return m_designSize; }
    // Window size = design size.
    Size getWinSize() const { return m_designSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design unit: max over both axes of frame / design.
    float getScale() const { return m_scale; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    // Frame pixels (y down from the top) to design units (y up).
    Vec2 convertPixelsToDesign(Vec2 pixels) const;

    // --- pacing
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // While stopped a frame only drains the queues. The first frame after a start counts time
    // from the start: no timer jumps over the stopped span.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // Platform loop entry: one frame with dt from the frame clock (seconds, monotonic).
    void mainLoop();
    void setFrameClock(std::function<double()> clock);

    // --- end
    // At the end of the current frame: exits and releases all scenes, stops the loop, then calls
    // the end handler (the platform's close).
    void end() { m_endRequested = true; }
    bool isEnded() const { return m_ended; }
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

    // --- frames on the virtual clock
    void stepFrame(float dt);
    // Frames of dt until `seconds` have passed (the last one may be shorter).
    void advance(float seconds, float dt = 1.0f / 60.0f);
    uint64_t getTotalFrames() const { return m_frames; }
    // Virtual seconds ticked so far.
    double getTotalTime() const { return m_totalTime; }
    float getDeltaTime() const { return m_deltaTime; }

    // --- rendering
    // Not owned; null restores the built-in null renderer.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return m_renderer; }
    NullRenderer* getNullRenderer() const { return m_nullRenderer.get(); }
    // Runs every reload hook in registration order (after the GL context was recreated).
    void reloadGLContext();
    int addReloadHook(std::function<void()> hook);
    void removeReloadHook(int id);

    // --- threads: the only way in from another thread
    void runOnMainThread(std::function<void()> fn);

    // --- host input, queued and applied in step (1) of the next frame
    void touchBegan(int id, Vec2 design);
    void touchMoved(int id, Vec2 design);
    void touchEnded(int id, Vec2 design);
    void touchCancelled(int id, Vec2 design);
    void handleTouchPixels(TouchPhase phase, int id, float px, float py);
    // Began and ended at one point.
    void tap(Vec2 design);
    // Tap at the centre of the node's bounding box in world space.
    void tapNode(const Node* node);
    void pressBack();
    void enterBackground();
    void enterForeground();
    // Called for background/foreground instead of stop/start animation when set.
    void setBackgroundHandler(std::function<void()> fn) { m_backgroundHandler = std::move(fn); }
    void setForegroundHandler(std::function<void()> fn) { m_foregroundHandler = std::move(fn); }
    // Touches currently down (by id).
    size_t activeTouchCount() const { return m_touches.size(); }

    // Tears everything down (scenes, timers, actions, handlers, queues, sizes) so a test starts
    // clean, after running the teardown hooks (the HTTP client cancels what is pending). Reload
    // and teardown hooks stay: they belong to long-lived services.
    void purge();
    // Runs before the scenes go at a purge and at the application's end.
    void addTeardownHook(std::function<void()> hook);
    size_t teardownHookCount() const { return m_teardownHooks.size(); }

private:
    Director();
    ~Director() = delete;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void init();
    void post(std::function<void()> fn);
    void drainQueue();
    void applySceneChange();
    void completeTransition();
    bool inStack(const Scene* scene) const;
    void teardownScenes();
    void applyEnd();
    void updateDesignMetrics();
    void applyTouch(TouchPhase phase, int id, Vec2 design);
    void runTeardownHooks();

    std::vector<std::function<void()>> m_teardownHooks;
    Scheduler* m_scheduler = nullptr;          // owned, kept across purge()
    ActionManager* m_actionManager = nullptr;  // owned, made anew by purge()
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeyDispatcher> m_keyDispatcher;
    std::unique_ptr<NullRenderer> m_nullRenderer;
    Renderer* m_renderer = nullptr;

    std::vector<RefPtr<Scene>> m_stack;
    std::vector<RefPtr<Scene>> m_dispose;  // left the stack, released in the change step
    RefPtr<Scene> m_running;
    RefPtr<TransitionScene> m_transition;         // running
    RefPtr<TransitionScene> m_pendingTransition;  // for the next change
    bool m_changePending = false;
    bool m_transitionDone = false;

    Size m_frameSize{1280, 720};
    Size m_designSize{1280, 720};
    float m_scale = 1;
    float m_contentScaleFactor = 1;

    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_restarted = false;
    std::function<double()> m_frameClock;
    double m_lastClock = -1;

    bool m_endRequested = false;
    bool m_ended = false;
    std::function<void()> m_endHandler;
    std::function<void()> m_backgroundHandler;
    std::function<void()> m_foregroundHandler;

    uint64_t m_frames = 0;
    double m_totalTime = 0;
    float m_deltaTime = 0;

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    std::map<int, RefPtr<Touch>> m_touches;
    std::vector<std::pair<int, std::function<void()>>> m_reloadHooks;
    int m_nextHookId = 1;
};

}  // namespace eng
