// One frame of a card-table sized scene (about 300 sprites and 40 labels) through the GLES2
// renderer off-screen and through the null renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

using namespace eng;

constexpr int kFrameW = 1280;
constexpr int kFrameH = 720;

// Fills a w by h texture with one colour, four bytes per pixel in the order r, g, b, a. Pixels 0,
// 7, 14 and so on get alpha 0 but keep their colour.
RefPtr<Texture2D> solidTexture(int w, int h, Color4B c) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = (i / 4) % 7 == 0 ? 0 : c.a;  // some transparency, as in real art
    }
    RefPtr<Texture2D> tex(new Texture2D());
    // RefPtr holds its own reference, so this drops the one that came with new and leaves tex as
    // the owner.
    tex->release();
    tex->initWithPixels(w, h, std::move(px));
    return tex;
}

// Table background, 250 cards from one sheet, 50 chips and avatars from five textures, and 40
// labels (names, balances, bets), each with its own texture.
Scene* buildTable() {
    Random48 rng;
    // A fixed seed gives the same layout on every run, so timings can be compared.
    rng.seed(7);
    auto rand = [&](int n) { return float(rng.next() % n); };
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(10, 70, 30, 255)));
    RefPtr<Texture2D> sheet = solidTexture(1024, 512, Color4B(240, 240, 230, 255));
    for (int i = 0; i < 250; ++i) {
        // The sheet is a grid of 13 columns by 4 rows. Card 51 is at column 12, row 3, so its
        // rectangle runs from (936, 330) to (1014, 440), inside the 1024 by 512 sheet.
        const int card = i % 52;
        Sprite* s = Sprite::createWithTexture(sheet.get(),
                                              Rect(float(card % 13) * 78, float(card / 13) * 110, 78, 110));
        s->setPosition(100 + rand(1080), 100 + rand(520));
        s->setRotation(rand(30) - 15);
        scene->addChild(s);
    }
    std::vector<RefPtr<Texture2D>> small;
    for (int i = 0; i < 5; ++i)
        small.push_back(solidTexture(64, 64, Color4B(uint8_t(50 * i), 200, 100, 255)));
    for (int i = 0; i < 50; ++i) {
        // Sprites 0 to 9 share the first texture, 10 to 19 the second and so on, so neighbours in
        // the child list mostly use the same one.
        Sprite* s = Sprite::createWithTexture(small[size_t(i / 10)].get());
        s->setPosition(50 + rand(1180), 50 + rand(620));
        scene->addChild(s);
    }
    for (int i = 0; i < 40; ++i) {
        // The index makes each string different, and the sizes cycle through 15 to 30.
        Label* text = Label::create("Player " + std::to_string(i) + ": 1,250,000",
                                    "fonts/UTMNeoSansIntel.ttf", float(15 + i % 16));
        text->setPosition(80 + rand(1120), 30 + rand(660));
        scene->addChild(text);
    }
    return scene;
}

void setUpDirector(Renderer* renderer) {
    Director* d = Director::getInstance();
    // Drops what an earlier benchmark left in the shared director before the new size, renderer
    // and scene go in.
    d->purge();
    d->setFrameSize(kFrameW, kFrameH);
    d->setDesignResolutionSize(kFrameW, kFrameH);
    d->setRenderer(renderer);
    d->runWithScene(buildTable());
    d->stepFrame(1 / 60.f);  // scene change and first uploads
}

void BM_FrameGLES2(benchmark::State& state) {
    auto gl = GLES2Renderer::create(kFrameW, kFrameH);
    if (!gl) {
        state.SkipWithError("EGL/GLES2 unavailable");
        return;
    }
    setUpDirector(gl.get());
    Director* d = Director::getInstance();
    for (auto _ : state) {
        d->stepFrame(1 / 60.f);
        gl->finish();  // count the GPU's work, not just the queueing
    }
    // Quads, draw calls and uploads are those of the last frame, not sums over the loop.
    state.counters["quads"] = gl->lastFrameStats().quads;
    state.counters["drawCalls"] = gl->lastFrameStats().drawCalls;
    state.counters["uploads"] = gl->lastFrameStats().textureUploads;
    state.counters["glErrors"] = gl->glErrorCount();
    // gl is destroyed when this function returns, so the director has to let go of the raw pointer
    // first.
    d->setRenderer(nullptr);
    d->purge();
}
BENCHMARK(BM_FrameGLES2)->Unit(benchmark::kMillisecond);

void BM_FrameNull(benchmark::State& state) {
    // With no renderer passed in, the quad count below is read from the director's null renderer.
    setUpDirector(nullptr);
    Director* d = Director::getInstance();
    for (auto _ : state) d->stepFrame(1 / 60.f);
    state.counters["quads"] = d->getNullRenderer()->lastFrame().quads;
    d->purge();
}
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
