// One engine frame (tick, scene change step, visit/draw on the null renderer, pool drain) over a
// 500-node tree with 200 running actions. Budget: well under 1% of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

// Each group gives actions to its first 4 children, so 50 groups reach the limit of 200 exactly.
// The scene itself comes on top of the 500 nodes.
Scene* buildTree() {
    Scene* scene = Scene::create();
    int actions = 0;
    // 50 groups: a colour layer with 9 plain children = 500 nodes.
    for (int g = 0; g < 50; ++g) {
        LayerColor* group = LayerColor::create(Color4B(20, 40, 60, 200), 100, 60);
        // Lays the groups out in 10 columns and 5 rows: group 23 lands in column 3, row 2, at
        // (360, 160).
        group->setPosition(static_cast<float>(g % 10) * 120, static_cast<float>(g / 10) * 80);
        scene->addChild(group, g % 3 - 1);
        for (int i = 0; i < 9; ++i) {
            Node* n = Node::create();
            n->setContentSize(Size(20, 20));
            n->setAnchorPoint(Vec2(0.5f, 0.5f));
            n->setPosition(static_cast<float>(i) * 10, static_cast<float>(i % 3) * 10);
            group->addChild(n, i % 2 ? -1 : 1, i);
            if (actions < 200 && i < 4) {
                // Even ones move 10 right and 10 back within a second, so the nodes do not drift
                // however many frames are run. Odd ones turn without end.
                Action* a = (actions % 2)
                                ? static_cast<Action*>(RepeatForever::create(RotateBy::create(1.0f, 90)))
                                : static_cast<Action*>(RepeatForever::create(
                                      Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                       MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
                n->runAction(a);
                ++actions;
            }
        }
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->purge();
    director->runWithScene(buildTree());
    // One frame before the loop, so that the work of bringing the new scene in is not measured.
    director->stepFrame(1.0f / 60);
    double seconds = 0;
    for (auto _ : state) {
        // A separate clock around the step feeds the two counters; the library's own time also
        // includes these clock reads.
        const auto t0 = std::chrono::steady_clock::now();
        director->stepFrame(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["frame_us"] = perFrame * 1e6;
    // The share is taken in seconds: 167 us per frame gives 1.
    state.counters["pct_of_16.7ms"] = perFrame / 0.0167 * 100;
    director->purge();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
