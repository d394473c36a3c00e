/*
 * Checks how a nine-part sprite divides a picture into fixed caps and stretched middles. The
 * fixture's helper builds a sprite, adds it to the scene and draws a frame; the tests then read
 * the quads back from the renderer. One test reduces those quads to their distinct edges and
 * compares the grid with a table, while others look up single quads by index and check pixels,
 * colour and texture coordinates. The indices rely on parts being emitted in rows from the bottom,
 * left to right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/Scale9Sprite.h"
#include "support/LogCapture.h"

namespace eng {
namespace widgets_test {
namespace {

// The distinct x and y edges of the quads drawn in the last frame, in world units.
struct Edges {
    std::vector<float> xs, ys;
};

// Two opposite corners per quad are enough because the parts are upright rectangles. Nine quads
// offer 18 x values, which shrink to 4 because neighbours share their edges.
Edges edgesOf(const std::vector<NullRenderer::Quad>& quads) {
    Edges e;
    // Values closer than 1e-3 count as the same edge, so rounding differences between neighbouring
    // parts do not add extra entries.
    auto add = [](std::vector<float>& v, float x) {
        for (float y : v)
            if (std::abs(y - x) < 1e-3f) return;
        v.push_back(x);
    };
    for (const auto& q : quads) {
        add(e.xs, q.quad.bl.pos.x);
        add(e.xs, q.quad.tr.pos.x);
        add(e.ys, q.quad.bl.pos.y);
        add(e.ys, q.quad.tr.pos.y);
    }
    // Edges are collected in drawing order; sorting lets the tests compare them with the ascending
    // tables position by position.
    std::sort(e.xs.begin(), e.xs.end());
    std::sort(e.ys.begin(), e.ys.end());
    return e;
}

class Scale9SpriteTest : public WidgetTest {
public:
    // A 120 x 90 picture drawn with its bottom-left corner at the origin.
    Scale9Sprite* place(const Rect& insets, const Size& size) {
        RefPtr<Texture2D> tex(Texture2D::createWithPixels(120, 90, nullptr));
        Scale9Sprite* s =
            Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(tex.get(), Rect(0, 0, 120, 90)), insets);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPreferredSize(size);
        scene->addChild(s);
        // Draws once so that callers can read the quads straight away. Changes made to the
        // returned sprite afterwards need another frame() to show.
        frame();
        return s;
    }
};

// Insets give the centre part, measured from the picture's top-left, while world y runs upwards.
// For Rect(58, 53, 1, 1) the right cap is 120 - 58 - 1 = 61, so at width 300 its edge is at 239;
// the top cap of 53 puts an edge at 200 - 53 = 147. Caps that do not fit shrink in proportion: 40
// + 40 in a width of 60 becomes 30 + 30. Parts with no width or height are not drawn, which leaves
// 4 quads.
TEST_F(Scale9SpriteTest, NineQuadsForSizeAndInsets) {
    struct Case {
        const char* name;
        Rect insets;
        Size size;
        std::vector<float> xs, ys;
        int quads;
    };
    const std::vector<Case> cases = {
        {"given insets (caps 58, 61 wide; 53 top, 36 bottom)",
         Rect(58, 53, 1, 1),
         Size(300, 200),
         {0, 58, 239, 300},
         {0, 36, 147, 200},
         9},
        {"zero insets take the middle third",
         Rect(),
         Size(240, 180),
         {0, 40, 200, 240},
         {0, 30, 150, 180},
         9},
        {"the original size draws the picture as it is",
         Rect(),
         Size(120, 90),
         {0, 40, 80, 120},
         {0, 30, 60, 90},
         9},
        {"a size below the caps shrinks them, no centre", Rect(), Size(60, 40), {0, 30, 60}, {0, 20, 40}, 4},
        {"insets past the picture are pulled into it",
         Rect(100, 80, 50, 50),
         Size(200, 100),
         {0, 100, 200},
         {0, 20, 100},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quad counts are for one sprite, so each case relies on start() to do away with the
        // sprite the previous case placed.
        start();
        Scale9Sprite* s = place(c.insets, c.size);
        EXPECT_EQ(s->getOriginalSize(), Size(120, 90));
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_EQ(renderer()->lastFrame().quads, c.quads);
        const Edges e = edgesOf(renderer()->frameQuads());
        // The sizes must agree before the loops below index both lists.
        ASSERT_EQ(e.xs.size(), c.xs.size());
        ASSERT_EQ(e.ys.size(), c.ys.size());
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(e.xs[i], c.xs[i], 1e-3) << "x " << i;
        for (size_t i = 0; i < c.ys.size(); ++i) EXPECT_NEAR(e.ys[i], c.ys[i], 1e-3) << "y " << i;
    }
}

TEST_F(Scale9SpriteTest, CornersKeepTheirPixelsAndColourApplies) {
    Scale9Sprite* s = place(Rect(58, 53, 1, 1), Size(300, 200));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(128);
    // The helper has already drawn the sprite untinted, so a second frame is needed for the colour
    // and opacity to reach the quads.
    frame();
    // The top-left part: bottom row first, so index 6.
    const auto& q = renderer()->frameQuads()[6].quad;
    EXPECT_NEAR(q.tl.pos.x, 0, 1e-3);
    EXPECT_NEAR(q.tl.pos.y, 200, 1e-3);
    EXPECT_NEAR(q.br.pos.x, 58, 1e-3);
    EXPECT_NEAR(q.br.pos.y, 147, 1e-3);
    EXPECT_NEAR(q.tl.u, 0, 1e-6);
    EXPECT_NEAR(q.tl.v, 0, 1e-6);
    // The cap covers 58 x 53 units on screen and the same number of texels, so it is not
    // stretched. Here v grows downwards from the picture's top, while the position's y falls from
    // 200 to 147.
    EXPECT_NEAR(q.br.u, 58.0 / 120, 1e-6);
    EXPECT_NEAR(q.br.v, 53.0 / 90, 1e-6);
    EXPECT_EQ(q.tr.color, Color4B(10, 20, 30, 128));
}

TEST_F(Scale9SpriteTest, OuterCornersSampleLikeTheSpriteOfTheSameFrame) {
    RefPtr<Texture2D> tex(Texture2D::createWithPixels(100, 100, nullptr));
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated frame" : "plain frame");
        SpriteFrame* frame =
            SpriteFrame::create(tex.get(), Rect(10, 20, 40, 30), rotated, Vec2(), Size(40, 30));
        // The plain sprite's quad serves as the reference, so the expected coordinates need not be
        // worked out by hand for the rotated frame.
        const V2F_C4B_T2F_Quad sprite = Sprite::createWithSpriteFrame(frame)->quadFor(AffineTransform());
        Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame);
        s->setPreferredSize(Size(400, 300));
        // Drawing into a local renderer keeps the scene out of it, and the quad list holds this
        // sprite's parts alone.
        NullRenderer r;
        s->draw(r, AffineTransform());
        ASSERT_EQ(r.frameQuads().size(), 9u);
        const auto& bottomLeft = r.frameQuads()[0].quad.bl;
        const auto& topRight = r.frameQuads()[8].quad.tr;
        // The third corner matters: with bottom-left and top-right alone, a picture flipped across
        // that diagonal would still pass, a likely mix-up when a frame is rotated.
        const auto& topLeft = r.frameQuads()[6].quad.tl;
        EXPECT_NEAR(bottomLeft.u, sprite.bl.u, 1e-6);
        EXPECT_NEAR(bottomLeft.v, sprite.bl.v, 1e-6);
        EXPECT_NEAR(topRight.u, sprite.tr.u, 1e-6);
        EXPECT_NEAR(topRight.v, sprite.tr.v, 1e-6);
        EXPECT_NEAR(topLeft.u, sprite.tl.u, 1e-6);
        EXPECT_NEAR(topLeft.v, sprite.tl.v, 1e-6);
    }
}

TEST_F(Scale9SpriteTest, MissingPictureIsAPlaceholderThatStillSlices) {
    testsupport::LogCapture quiet;  // the miss is the point
    Scale9Sprite* s = Scale9Sprite::create("test/no_such_panel.png", Rect(4, 4, 2, 2));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getSpriteFrame(), nullptr);
    EXPECT_TRUE(s->getSpriteFrame()->isPlaceholder());
    s->setPreferredSize(Size(200, 100));
    scene->addChild(s);
    frame();
    // Nine parts require the placeholder to be larger than 4 + 2 = 6 on both axes, or the right or
    // bottom cap would be empty and its quads dropped.
    EXPECT_EQ(renderer()->lastFrame().quads, 9);
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
