/*
 * Draws clipped, radial and nine-sliced widgets through GLES2 and checks single pixels of the
 * result. For each picture a test makes textures of known colours, hangs a widget in the fixture's
 * scene, steps one frame and then reads pixels back. Frame and design size are equal, so a node
 * position is also a pixel position, counted from the bottom left. SetUp steps no frame of its
 * own, so the first one drawn already holds the widget.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetFixture.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"

namespace eng {
namespace widgets_test {
namespace {

constexpr int kSide = 64;
const Color4B kClear(0, 0, 0, 255);

// Texture from rows of colours, top row first, sampled without filtering.
RefPtr<Texture2D> texture(const std::vector<std::vector<Color4B>>& rows) {
    std::vector<uint8_t> px;
    for (const auto& row : rows)
        for (Color4B c : row) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    // The RefPtr holds its own reference, so release gives up the one that came with new.
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();
    // The width comes from the first row, so there must be at least one row and all must be
    // equally long.
    tex->initWithPixels(int(rows[0].size()), int(rows.size()), std::move(px));
    tex->setAliasTexParameters();
    return tex;
}

RefPtr<Texture2D> filled(int w, int h, Color4B c) {
    return texture(std::vector<std::vector<Color4B>>(size_t(h), std::vector<Color4B>(size_t(w), c)));
}

// Alpha is ignored. The bytes widen to int before subtracting, so 0 against 3 is a distance of 3
// and fails.
bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The widgets drawn through the GLES2 renderer on a 64 x 64 frame (skipped without EGL).
class WidgetRenderTest : public WidgetTest {
public:
    // GTEST_SKIP returns from here and the test body does not run, but TearDown still does, with
    // gl null.
    void SetUp() override {
        gl = GLES2Renderer::create(kSide, kSide);
        if (!gl) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        director()->purge();
        director()->setFrameSize(kSide, kSide);
        director()->setDesignResolutionSize(kSide, kSide);
        gl->setClearColor(kClear);
        director()->setRenderer(gl.get());
        scene = Scene::create();
        director()->runWithScene(scene);
    }
    // The director was given a bare pointer to a renderer the fixture owns, so it is detached
    // before gl goes away.
    void TearDown() override {
        director()->setRenderer(nullptr);
        if (gl) {
            EXPECT_EQ(gl->glErrorCount(), 0);
        }
        WidgetTest::TearDown();
    }
    Sprite* spriteOf(const RefPtr<Texture2D>& tex, Vec2 at) {
        Sprite* s = Sprite::createWithTexture(tex.get());
        s->setPosition(at);
        return s;
    }
    std::unique_ptr<GLES2Renderer> gl;
};

TEST_F(WidgetRenderTest, ClippingNodeThresholds) {
    const Color4B red(255, 0, 0, 255);
    // Transparent 20 x 20 stencil, except an opaque 4 x 4 block at its top-left.
    std::vector<std::vector<Color4B>> rows(20, std::vector<Color4B>(20, Color4B(255, 255, 255, 0)));
    // Row 0 is the top, so with the sprite centred on 32 the block covers x 22 to 26 and y 38 to
    // 42 on screen.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) rows[size_t(y)][size_t(x)] = Color4B(255, 255, 255, 255);
    RefPtr<Texture2D> stencilTex = texture(rows);
    RefPtr<Texture2D> redTex = filled(kSide, kSide, red);
    struct Case {
        float threshold;
        Color4B insideTransparentPart, insideOpaquePart, outside;
    };
    const std::vector<Case> cases = {
        {1, red, red, kClear},         // every drawn stencil pixel counts: the sprite's rectangle
        {0.05f, kClear, red, kClear},  // an avatar mask: only where the mask is opaque
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        scene->removeAllChildren();
        ClippingNode* clip = ClippingNode::create(spriteOf(stencilTex, Vec2(32, 32)));
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(spriteOf(redTex, Vec2(32, 32)));
        scene->addChild(clip);
        frame();
        EXPECT_TRUE(near(gl->pixelAt(32, 32), c.insideTransparentPart));
        EXPECT_TRUE(near(gl->pixelAt(24, 39), c.insideOpaquePart));  // stencil spans 22..42
        EXPECT_TRUE(near(gl->pixelAt(5, 5), c.outside));
    }
}

TEST_F(WidgetRenderTest, RadialQuarterAndNineSliceCorners) {
    const Color4B white(255, 255, 255, 255);
    ProgressTimer* ring = ProgressTimer::create(spriteOf(filled(kSide, kSide, white), Vec2()));
    ring->setPosition(Vec2(32, 32));
    // A quarter turn from twelve fills the part where x and y are both above 32.
    ring->setPercentage(25);
    scene->addChild(ring);
    frame();
    EXPECT_TRUE(near(gl->pixelAt(48, 48), white));   // first quarter clockwise from twelve
    EXPECT_TRUE(near(gl->pixelAt(16, 48), kClear));  // the last quarter
    EXPECT_TRUE(near(gl->pixelAt(48, 16), kClear));

    // 3 x 3 picture, one colour per pixel; middle third stretched to 60 x 60.
    const Color4B tl(255, 0, 0, 255), tr(0, 255, 0, 255), bl(0, 0, 255, 255), br(255, 255, 0, 255),
        mid(255, 0, 255, 255), edge(0, 255, 255, 255);
    RefPtr<Texture2D> tex = texture({{tl, edge, tr}, {edge, mid, edge}, {bl, edge, br}});
    scene->removeAllChildren();
    Scale9Sprite* panel =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(tex.get(), Rect(0, 0, 3, 3)));
    // Centred on 32, the panel covers 2 up to 62 on both axes. Its corners stay one pixel wide, so
    // the checks must hit 2 and 61, the first and last pixel inside it.
    panel->setPreferredSize(Size(60, 60));
    panel->setPosition(Vec2(32, 32));
    scene->addChild(panel);
    frame();
    EXPECT_TRUE(near(gl->pixelAt(2, 2), bl));
    EXPECT_TRUE(near(gl->pixelAt(61, 61), tr));
    EXPECT_TRUE(near(gl->pixelAt(2, 61), tl));
    EXPECT_TRUE(near(gl->pixelAt(61, 2), br));
    EXPECT_TRUE(near(gl->pixelAt(32, 32), mid));
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
