#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "support/DevAssets.h"
#include "support/TestDirector.h"

namespace toolkit_test {

constexpr float kFrame = 1.0f / 60.0f;

// The generated dev resource set under <build>/assets, loaded once per process: the pictures
// the set has are real frames, the others placeholders.
inline void useDevAssets() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    testsupport::loadDevAssets({"quorbellogin", "quorbelingame2", "quorbelingame3"});
}

// The screen under the toolkit's overlays: a layer at priority 0 that claims and counts every touch.
class Ground : public eng::Layer {
public:
    static Ground* addTo(eng::Node* parent) {
        auto* ground = new Ground();
        ground->init();
        ground->setTouchEnabled(true);
        parent->addChild(ground);
        ground->release();
        return ground;
    }
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// A clean director with one running scene, deterministic label metrics and a 1280x720 window.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Label::setDeterministicMetrics(true);
        useDevAssets();
        testsupport::resetDirector();
        scene = eng::Scene::create();
        director()->runWithScene(scene.get());
        frame();
    }
    void TearDown() override {
        scene.reset();
        director()->purge();
        eng::Label::setDeterministicMetrics(false);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame(float dt = kFrame) { director()->stepFrame(dt); }
    static void advance(float seconds) { director()->advance(seconds, kFrame); }

    template <class T>
    std::vector<T*> all() const {
        return eng::findAllOfType<T>(scene.get());
    }

    eng::RefPtr<eng::Scene> scene;
};

}  // namespace toolkit_test
