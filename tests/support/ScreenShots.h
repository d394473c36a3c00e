#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "support/SceneChecks.h"

namespace testsupport {

// <build>/screens/name, made free for a new picture.
inline std::string freshScreenPath(const std::string& name) {
    const std::string dir = std::string(TEST_BINARY_DIR) + "/screens";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/" + name;
    std::remove(path.c_str());
    return path;
}

// The frame just drawn fills the 1280x720 window and is more than a blank or two-colour screen.
inline void expectDrawnFrame(eng::GLES2Renderer& renderer, const std::string& name) {
    const std::vector<uint8_t> pixels = renderer.readPixels();
    EXPECT_EQ(pixels.size(), size_t{1280} * 720 * 4) << name;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < pixels.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    EXPECT_GE(colours.size(), 3u) << name;
}

// Base may split its frame() into beforeLastFrame() and lastFrame(), so that a picture rasterises only
// the frame it shows.
template <class B, class = void>
struct SplitsLastFrame : std::false_type {};
template <class B>
struct SplitsLastFrame<B, std::void_t<decltype(B::beforeLastFrame()), decltype(B::lastFrame())>>
    : std::true_type {};

// A fixture drawing Base's scene into an off-screen 1280x720 window with real glyph metrics;
// skipped where EGL is missing. Base gives director() and frame().
// Frames step on the null renderer: the software GL at this size costs far more than the scene,
// so only the frames a test takes or reads pixels of go through GLES2 (save(), drawFrame()).
template <class Base>
class OffscreenTest : public Base {
protected:
    void SetUp() override {
        renderer = openRenderer();
        if (!renderer) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        Base::SetUp();
        loadScreenResources();
        eng::Label::setDeterministicMetrics(false);
    }
    void TearDown() override {
        if (!renderer) return;
        Base::TearDown();
        closeRenderer();
    }

    // The window is made before Base's set-up and dropped after its tear-down.
    virtual eng::GLES2Renderer* openRenderer() {
        owned = eng::GLES2Renderer::create(1280, 720);
        return owned.get();
    }
    virtual void closeRenderer() { owned.reset(); }

    // Steps Base's frame(), its last frame drawn through GLES2.
    void drawFrame() {
        if constexpr (SplitsLastFrame<Base>::value) {
            Base::beforeLastFrame();
            drawn([] { Base::lastFrame(); });
        } else {
            drawn([this] { this->frame(); });
        }
    }

    // Steps a frame, writes it to <build>/screens/name and checks something was drawn.
    void save(const std::string& name) {
        const std::string path = freshScreenPath(name);
        drawFrame();
        ASSERT_TRUE(renderer->saveFrame(path));
        expectDrawnFrame(*renderer, name);
        expectLegibleScene(name);
    }

    eng::GLES2Renderer* renderer = nullptr;
    // Frames rasterised so far.
    int drawnFrames = 0;

private:
    template <class Step>
    void drawn(Step step) {
        eng::Director* director = eng::Director::getInstance();
        director->setRenderer(renderer);
        const uint64_t before = director->getTotalFrames();
        step();
        drawnFrames += static_cast<int>(director->getTotalFrames() - before);
        director->setRenderer(nullptr);
    }

    std::unique_ptr<eng::GLES2Renderer> owned;
};

}  // namespace testsupport
