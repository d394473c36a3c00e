#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng {
namespace testing {

// A clean director with one running scene; touches are applied by the next frame.
class ViewsTest : public SceneTest {
protected:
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
};

}  // namespace testing
}  // namespace eng
