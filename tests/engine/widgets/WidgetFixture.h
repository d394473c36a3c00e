#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng {
namespace widgets_test {

using Log = std::vector<std::string>;

// A clean director running one empty scene, for every test.
class WidgetTest : public ::testing::Test {
public:
    void SetUp() override { start(); }
    void TearDown() override { Director::getInstance()->purge(); }

    // Also used by table tests to start each row afresh.
    void start() {
        Director::getInstance()->purge();
        scene = Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    Director* director() const { return Director::getInstance(); }
    NullRenderer* renderer() const { return director()->getNullRenderer(); }
    void frame(float dt = 1.0f / 60.0f) { director()->stepFrame(dt); }

    Scene* scene = nullptr;
};

// Layer that claims every touch and logs "name:phase".
using ClaimAllLayer = testing::TouchLogLayer;

// A sprite over a fresh w x h texture.
inline Sprite* solidSprite(int w, int h) {
    RefPtr<Texture2D> tex(Texture2D::createWithPixels(w, h, nullptr));
    return Sprite::createWithTexture(tex.get());
}

}  // namespace widgets_test
}  // namespace eng
