/*
 * Gives the scene tests a clean director, a way to step it frame by frame, and scene and layer
 * classes that log what happens to them. The fixtures purge the director before and after a test,
 * and the scene fixture also runs one frame so that its scene is on stage when the test body
 * starts. The logging classes hold a raw pointer to a log owned by the test, which must outlive
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace testing {

// Every test starts and ends with a clean director.
class DirectorTest : public ::testing::Test {
protected:
    // The director is a singleton, so scenes or handlers left by one test would otherwise show up
    // in the next.
    void SetUp() override { Director::getInstance()->purge(); }
    void TearDown() override { Director::getInstance()->purge(); }
    Director* director() const { return Director::getInstance(); }
    void frame(float dt = 1.0f / 60.0f) { director()->stepFrame(dt); }
};

// A clean director running one empty scene.
class SceneTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        // runWithScene() only asks for the change. This frame carries it out, so tests find the
        // scene already running.
        frame();
    }
    Scene* scene = nullptr;
};

// A scene that writes its life-cycle hooks into a log as "name:hook".
class LoggingScene : public Scene {
public:
    // Returns an autoreleased scene: the caller owns no reference and must hand it to the director
    // or retain it.
    static LoggingScene* create(std::vector<std::string>* log, const std::string& name) {
        auto* s = new LoggingScene();
        s->m_log = log;
        s->m_name = name;
        s->init();
        s->autorelease();
        return s;
    }
    // Logs even during destruction, so the log must still exist when the director is purged.
    ~LoggingScene() override { add("dtor"); }
    // The hooks of this class log after the base call, so a line means that the base step is
    // complete.
    void onEnter() override {
        Scene::onEnter();
        add("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        add("enterDone");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        add("exitStart");
    }
    void onExit() override {
        Scene::onExit();
        add("exit");
    }
    void cleanup() override {
        Scene::cleanup();
        add("cleanup");
    }
    void visit(Renderer& r, const AffineTransform& t) override {
        // Counts visits, which lets tests tell whether and how often the scene was drawn.
        ++visits;
        Scene::visit(r, t);
    }
    int visits = 0;

private:
    void add(const std::string& hook) {
        if (m_log) m_log->push_back(m_name + ":" + hook);
    }
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

// Layer that claims every touch (unless told not to) and logs "name:phase".
class TouchLogLayer : public Layer {
public:
    static TouchLogLayer* create(std::vector<std::string>* log, const std::string& name, int priority = 0) {
        auto* l = new TouchLogLayer();
        l->m_log = log;
        l->m_name = name;
        l->init();
        // The priority is set before touch is enabled, so the layer never registers with another
        // one.
        l->setTouchPriority(priority);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*) override {
        add("began");
        // Set claims to false to let a touch pass. The "began" line is written either way.
        return claims;
    }
    void onTouchMoved(Touch*) override { add("moved"); }
    void onTouchEnded(Touch*) override {
        add("ended");
        // The hook runs after the line is written, so whatever it logs itself comes later.
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch*) override { add("cancelled"); }
    void keyBackClicked() override {
        add("back");
        if (onBack) onBack();
    }
    bool claims = true;
    std::function<void()> onEnded;
    std::function<void()> onBack;

private:
    void add(const std::string& what) {
        if (m_log) m_log->push_back(m_name + ":" + what);
    }
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

using Log = std::vector<std::string>;

}  // namespace testing
}  // namespace eng
