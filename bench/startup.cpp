// Native-init to the loading scene running: the view, the start-up sequence (resource folders,
// keys, the login sheet read from disk, the sound system), the loading layer with the message
// table, and the frame in which the scene enters. Headless over the generated dev resource set;
// the file, texture and sheet caches are emptied before every run so the resources come from
// disk each time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/LoadingScene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "platform/NativeApp.h"

namespace {

// Nothing listens here: the gate's fetch fails at once and stays on loopback.
constexpr const char* kOfflinePortal = "127.0.0.1:9";

void resetProcessCaches() {
    NativeApp::shutdown();
    eng::HttpClient::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets");
    ConfigLoader::destroyInstance();
    ConfigLoader::getInstance()->setConfigHosts(kOfflinePortal, kOfflinePortal);
}

void BM_NativeInitToLoadingScene(benchmark::State& state) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    const std::string settings = "/tmp/bench_startup_" + std::to_string(getpid()) + ".xml";
    eng::SettingsStore::getInstance()->setPath(settings);
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        resetProcessCaches();
        state.ResumeTiming();

        NativeApp::init(1920, 1080);
        director->stepFrame(1.0f / 60.0f);
        if (!dynamic_cast<LoadingScene*>(director->getRunningScene())) {
            state.SkipWithError("the loading scene is not running");
            break;
        }
    }
    resetProcessCaches();
    eng::setLogSink(nullptr);
    std::remove(settings.c_str());
}

}  // namespace

BENCHMARK(BM_NativeInitToLoadingScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
