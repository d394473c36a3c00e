#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace testing {

using Log = std::vector<std::string>;

// A clean director with one running scene; touches are applied by the next frame.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->purge();
        scene = Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    void TearDown() override { Director::getInstance()->purge(); }

    Director* director() const { return Director::getInstance(); }
    void frame(float dt = 1.0f / 60.0f) { director()->stepFrame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void began(Vec2 p, int id = 1) {
        director()->touchBegan(id, p);
        frame();
    }
    void moved(Vec2 p, int id = 1) {
        director()->touchMoved(id, p);
        frame();
    }
    void ended(Vec2 p, int id = 1) {
        director()->touchEnded(id, p);
        frame();
    }

    Scene* scene = nullptr;
};

}  // namespace testing
}  // namespace eng
