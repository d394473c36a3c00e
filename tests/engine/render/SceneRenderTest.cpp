/*
 * Draws one fixed scene through two renderers and checks each in its own way: the null renderer by
 * its counts of draws and clips, the GLES2 renderer by the colours of chosen pixels. The GLES2
 * path goes from a stepped frame to a saved PNG, back through the decoder and into the probes,
 * then repeats the probes on the live frame after a context reload. Both tests share the Director
 * singleton, so the fixture purges it before and after each of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Image.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "support/TempDir.h"
#include "tests/engine/render/RenderTestUtil.h"

namespace eng::test {
namespace {

// Frame and design resolution both use this size, so the scale is 1 and a design position is also
// a pixel position.
constexpr int kW = 160;
constexpr int kH = 120;
constexpr int kLabelTag = 7;

// A small table-like scene: background, a coloured panel, three sprites, a label and a clipped panel.
Scene* buildScene() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
    LayerColor* panel = LayerColor::create(Color4B(255, 0, 0, 255), 40, 30);
    panel->setPosition(10, 10);
    scene->addChild(panel);

    // Top half yellow, bottom half white.
    std::vector<std::vector<Color4B>> rows(16, std::vector<Color4B>(16, Color4B(255, 255, 255, 255)));
    for (int y = 0; y < 8; ++y) rows[y].assign(16, Color4B(255, 255, 0, 255));
    RefPtr<Texture2D> tex = makeTexture(rows);
    Sprite* upright = Sprite::createWithTexture(tex.get());
    // Centred on its position, the 16x16 sprite spans x 92 to 108 and y 52 to 68, so the probes at
    // y 64 and y 56 land in different halves.
    upright->setPosition(100, 60);
    scene->addChild(upright);
    Sprite* turned = Sprite::createWithTexture(tex.get());
    turned->setPosition(130, 60);
    turned->setRotation(180);
    scene->addChild(turned);
    Sprite* faded = Sprite::createWithTexture(tex.get(), Rect(0, 8, 16, 8));  // white half
    faded->setPosition(40, 90);
    faded->setOpacity(128);
    scene->addChild(faded);

    Label* label = Label::create("HHHH", "fonts/UTMNeoSansIntel.ttf", 24);
    label->setColor(Color3B(255, 255, 0));
    label->setPosition(40, 62);
    label->setTag(kLabelTag);
    scene->addChild(label);

    // The stencil layer opens a window of x 100 to 120, y 90 to 110. The green layer covers x 80
    // to 140, y 85 to 115, so without the clip the probes at (90, 100), (130, 100) and (110, 87)
    // would be green.
    ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 20, 20));
    clip->setPosition(100, 90);
    LayerColor* clipped = LayerColor::create(Color4B(0, 255, 0, 255), 60, 30);
    clipped->setPosition(-20, -5);
    clip->addChild(clipped);
    scene->addChild(clip);
    return scene;
}

class SceneRender : public ::testing::Test {
protected:
    void SetUp() override {
        director = Director::getInstance();
        director->purge();
        director->setFrameSize(kW, kH);
        director->setDesignResolutionSize(kW, kH);
    }
    void TearDown() override {
        // A renderer made in a test body is already destroyed here, so the director's raw pointer
        // to it is dropped before purge runs.
        director->setRenderer(nullptr);
        director->purge();
    }
    Director* director = nullptr;
};

TEST_F(SceneRender, NullRendererSeesEveryDrawOfTheScene) {
    director->runWithScene(buildScene());
    director->stepFrame(1 / 60.f);
    const NullRenderer::Counters& frame = director->getNullRenderer()->lastFrame();
    // Background, panel, three sprites, the label as one quad and the clipped layer make 7; the
    // stencil's quad is counted apart.
    EXPECT_EQ(frame.quads, 7);
    EXPECT_EQ(frame.stencilQuads, 1);
    EXPECT_EQ(frame.clips, 1);
    EXPECT_EQ(director->getNullRenderer()->clipDepth(), 0);
}

// The saved PNG, read back; y counted from the bottom like design units.
struct Png {
    RefPtr<Image> image;
    Color4B at(int x, int yUp) const {
        // Rows are stored top first at 4 bytes a pixel, so y is turned over: in the 160x120 image
        // (5, 115) is row 4, byte (4 * 160 + 5) * 4 = 2580.
        const uint8_t* p =
            &image->getData()[(size_t(image->getHeight() - 1 - yUp) * image->getWidth() + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
};

// The image is null when the bytes do not decode, so callers must check it before using at().
Png loadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Png png{RefPtr<Image>(new Image())};
    png.image->release();
    if (!png.image->initWithImageData(bytes.data(), bytes.size(), Image::Format::PNG)) png.image.reset();
    return png;
}

TEST_F(SceneRender, GLES2FrameShowsSpritesPanelsAndClipInThePng) {
    auto gl = GLES2Renderer::create(kW, kH);
    if (!gl) {
        GTEST_SKIP() << "EGL/GLES2 unavailable here (no Mesa surfaceless or pbuffer display)";
    }
    director->setRenderer(gl.get());
    director->runWithScene(buildScene());
    director->stepFrame(1 / 60.f);
    const testsupport::TempDir dir;
    const std::string path = dir.file("scene_render.png");
    ASSERT_TRUE(gl->saveFrame(path));
    Png png = loadPng(path);
    ASSERT_TRUE(png.image);
    ASSERT_EQ(png.image->getWidth(), kW);
    ASSERT_EQ(png.image->getHeight(), kH);

    const Color4B bg(0, 0, 80, 255), red(255, 0, 0, 255), yellow(255, 255, 0, 255), white(255, 255, 255, 255),
        green(0, 255, 0, 255);
    struct Probe {
        const char* what;
        int x, y;
        Color4B expected;
    };
    // The half-opaque white sprite gives 255 * 128/255 = 128 in red and green, and 128 + 80 *
    // 127/255, about 168, in blue.
    const Probe probes[] = {
        {"background", 5, 115, bg},
        {"panel", 20, 20, red},
        {"panel edge", 55, 20, bg},
        {"sprite top half", 100, 64, yellow},
        {"sprite bottom half", 100, 56, white},
        {"turned sprite top half", 130, 64, white},
        {"turned sprite bottom half", 130, 56, yellow},
        {"half-opaque sprite over background", 40, 90, Color4B(128, 128, 168, 255)},
        {"inside the clip", 110, 100, green},
        {"clipped away left", 90, 100, bg},
        {"clipped away right", 130, 100, bg},
        {"clipped away below", 110, 87, bg},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(colorNear(png.at(p.x, p.y), p.expected));
    }
    // The label's glyphs in its colour, inside its box only.
    const Rect box = director->getRunningScene()->getChildByTag(kLabelTag)->boundingBox();
    ASSERT_GT(box.size.width, 20);
    // Counts only well-covered glyph pixels: a half-covered edge over the background is about
    // (128, 128, 40) and fails, and white fails on its blue.
    auto isLabelColour = [](Color4B c) { return c.r > 180 && c.g > 180 && c.b < 100; };
    int inside = 0, beside = 0;
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) inside += isLabelColour(png.at(x, y));
        for (int x : {int(box.getMinX()) - 4, int(box.getMaxX()) + 3}) beside += isLabelColour(png.at(x, y));
    }
    EXPECT_GT(inside, int(box.size.width * box.size.height / 10));
    EXPECT_EQ(beside, 0);

    EXPECT_EQ(gl->lastFrameStats().clips, 1);
    EXPECT_EQ(gl->glErrorCount(), 0);

    // After a context reload the same scene draws the same frame.
    ASSERT_TRUE(gl->reloadContext());
    // The renderer reloads first, so that the director's reload hooks run with the new context in
    // place.
    director->reloadGLContext();
    director->stepFrame(1 / 60.f);
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string("after reload: ") + p.what);
        EXPECT_TRUE(colorNear(gl->pixelAt(p.x, p.y), p.expected));
    }
    EXPECT_EQ(gl->glErrorCount(), 0);
}

}  // namespace
}  // namespace eng::test
