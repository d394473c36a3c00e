#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"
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

// A fixture drawing Base's scene into an off-screen 1280x720 window with real glyph metrics;
// skipped where EGL is missing. Base gives director() and frame().
template <class Base>
class OffscreenTest : public Base {
protected:
    void SetUp() override {
        renderer = openRenderer();
        if (!renderer) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        Base::SetUp();
        loadScreenResources();
        eng::Label::setDeterministicMetrics(false);
        this->director()->setRenderer(renderer);
    }
    void TearDown() override {
        if (!renderer) return;
        this->director()->setRenderer(nullptr);
        Base::TearDown();
        closeRenderer();
    }

    // The window is made before Base's set-up and dropped after its tear-down.
    virtual eng::GLES2Renderer* openRenderer() {
        owned = eng::GLES2Renderer::create(1280, 720);
        return owned.get();
    }
    virtual void closeRenderer() { owned.reset(); }

    // Steps a frame, writes it to <build>/screens/name and checks something was drawn.
    void save(const std::string& name) {
        const std::string path = freshScreenPath(name);
        this->frame();
        ASSERT_TRUE(renderer->saveFrame(path));
        expectDrawnFrame(*renderer, name);
        expectLegibleScene(name);
    }

    eng::GLES2Renderer* renderer = nullptr;

private:
    std::unique_ptr<eng::GLES2Renderer> owned;
};

}  // namespace testsupport
