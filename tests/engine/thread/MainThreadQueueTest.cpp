#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The one way in from another thread: posts from workers while the GL thread runs frames.
TEST(MainThreadQueue, PostsFromWorkersRunOnTheMainThreadInEachWorkersOrder) {
    eng::Director* director = eng::Director::getInstance();
    director->purge();
    director->runWithScene(eng::Scene::create());
    constexpr int kWorkers = 3;
    constexpr int kPosts = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kWorkers);  // touched on the main thread only
    int offThread = 0;
    std::atomic<bool> go{false};

    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPosts; ++i) {
                director->runOnMainThread([&, w, i] {
                    if (std::this_thread::get_id() != mainThread) ++offThread;
                    seen[static_cast<size_t>(w)].push_back(i);
                });
            }
        });
    }
    go = true;
    auto total = [&] {
        size_t n = 0;
        for (const auto& s : seen) n += s.size();
        return n;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (total() < size_t(kWorkers) * kPosts && std::chrono::steady_clock::now() < deadline)
        director->stepFrame(1.0f / 60);
    for (std::thread& t : workers) t.join();
    director->stepFrame(1.0f / 60);

    EXPECT_EQ(offThread, 0);
    for (int w = 0; w < kWorkers; ++w) {
        const auto& s = seen[static_cast<size_t>(w)];
        ASSERT_EQ(s.size(), size_t(kPosts)) << "worker " << w;
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(s[static_cast<size_t>(i)], i) << "worker " << w;
    }
    director->purge();
}

}  // namespace
