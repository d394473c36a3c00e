/*
 * Checks how a progress timer turns a percentage into a visible shape, from the running action
 * down to the drawn quads. The first test lets actions change the percentage while the director's
 * clock is stepped by hand. The two table tests set it directly and compare the polygons the timer
 * reports in 0 to 1 coordinates, by corners for bars and by area for sectors. The last test draws
 * frames and reads the renderer's quads, so each property change has to come before the frame()
 * whose result is inspected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/actions/ActionProgress.h"
#include "engine/widgets/ProgressTimer.h"

namespace eng {
namespace widgets_test {
namespace {

// Uses the shoelace formula: the signed cross products of neighbouring corners add up to twice the
// area. The modulo closes the outline from the last corner to the first, and the absolute value
// makes the winding direction irrelevant. The unit square sums to 2 and gives 1; an empty list
// gives 0.
float area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Averages the corners, not the surface, which is enough to tell the left half from the right. The
// list must not be empty, because the sum is divided by its size.
Vec2 meanPoint(const std::vector<Vec2>& p) {
    Vec2 sum;
    for (const Vec2& v : p) sum += v;
    return sum / float(p.size());
}

TEST_F(WidgetTest, ProgressActionsDriveThePercentageOnTheVirtualClock) {
    ProgressTimer* timer = ProgressTimer::create(solidSprite(100, 100));
    scene->addChild(timer);
    timer->runAction(ProgressTo::create(2, 100));
    director()->advance(1);
    EXPECT_NEAR(timer->getPercentage(), 50, 1.5);
    // The clock now stands at 2.1 of a 2 second action. Stepping past the end allows an exact
    // comparison with 100 and lets the finished action leave the node, whereas the halfway check
    // needs a tolerance.
    director()->advance(1.1f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // A seat ring counting down from two thirds.
    timer->runAction(ProgressFromTo::create(1, 67, 0));
    director()->advance(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 33.5, 1.5);
    director()->advance(0.6f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
}

// On each axis the expected extent is the percentage where the rate is 1 and the full length where
// it is 0, and its lower edge is midpoint * (1 - extent). For 25 percent from the right edge that
// is 1 * (1 - 0.25) = 0.75 in x, while y spans 0 to 1.
TEST_F(WidgetTest, BarShowsTheRectangleOfMidpointAndRate) {
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        bool reverse;
        std::vector<Rect> expected;  // normalised
    };
    const std::vector<Case> cases = {
        {"loading bar grows from the left", Vec2(0, 1), Vec2(1, 0), 60, false, {Rect(0, 0, 0.6f, 1)}},
        {"both axes from the centre",
         Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         50,
         false,
         {Rect(0.25f, 0.25f, 0.5f, 0.5f)}},
        {"vertical from the bottom", Vec2(0.5f, 0), Vec2(0, 1), 30, false, {Rect(0, 0, 1, 0.3f)}},
        {"from the right edge", Vec2(1, 0.5f), Vec2(1, 0), 25, false, {Rect(0.75f, 0, 0.25f, 1)}},
        {"empty shows nothing", Vec2(0, 1), Vec2(1, 0), 0, false, {}},
        {"above 100 is full", Vec2(0, 1), Vec2(1, 0), 150, false, {Rect(0, 0, 1, 1)}},
        {"reversed shows the rest", Vec2(0, 1), Vec2(1, 0), 60, true, {Rect(0.6f, 0, 0.4f, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = ProgressTimer::create(solidSprite(200, 20));
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        const auto polys = timer->shownPolygons();
        // A mismatch has to stop the test here, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(polys.size(), c.expected.size());
        for (size_t i = 0; i < polys.size(); ++i) {
            ASSERT_EQ(polys[i].size(), 4u);
            // Corner 0 must be the minimum and corner 2 the opposite maximum, so these checks also
            // fix the order in which the bar's corners are listed.
            EXPECT_NEAR(polys[i][0].x, c.expected[i].getMinX(), 1e-5);
            EXPECT_NEAR(polys[i][0].y, c.expected[i].getMinY(), 1e-5);
            EXPECT_NEAR(polys[i][2].x, c.expected[i].getMaxX(), 1e-5);
            EXPECT_NEAR(polys[i][2].y, c.expected[i].getMaxY(), 1e-5);
        }
    }
}

TEST_F(WidgetTest, RadialShowsASectorFromTwelveOClock) {
    struct Case {
        float percentage;
        bool reverse;
        float area;
        int side;  // sign of the mean point's x from the centre (0: either)
    };
    // From the centre the shown area equals the fraction at every eighth of a turn.
    const std::vector<Case> cases = {
        {12.5f, false, 0.125f, 1}, {25, false, 0.25f, 1}, {37.5f, false, 0.375f, 1},
        {50, false, 0.5f, 1},      {75, false, 0.75f, 0}, {25, true, 0.25f, -1},
        {62.5f, true, 0.625f, 0},  {0, false, 0, 0},      {100, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percentage << (c.reverse ? " reversed" : ""));
        ProgressTimer* timer = ProgressTimer::create(solidSprite(64, 64));
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        const auto polys = timer->shownPolygons();
        if (c.area == 0) {
            EXPECT_TRUE(polys.empty());
            continue;
        }
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_NEAR(area(polys[0]), c.area, 1e-4);
        if (c.side != 0) {
            // Multiplying by the side lets one comparison serve both directions. A clockwise
            // quarter has corner x values 0.5, 0.5, 1 and 1, a mean of 0.75, and so lies 0.25 to
            // the right.
            EXPECT_GT(float(c.side) * (meanPoint(polys[0]).x - 0.5f), 0);
        }
    }
}

TEST_F(WidgetTest, TimerDrawsItsSpriteScaledByTheShownPart) {
    Sprite* sprite = solidSprite(200, 20);
    sprite->setColor(Color3B(255, 0, 255));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 1));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(60);
    timer->setAnchorPoint(Vec2(0, 0));
    // The two tints multiply per channel: (255, 0, 255) with (255, 255, 0) leaves (255, 0, 0). The
    // differing colours show that both the sprite's and the timer's tint reach the vertices.
    timer->setColor(Color3B(255, 255, 0));
    timer->setOpacity(51);
    scene->addChild(timer);
    frame();
    ASSERT_EQ(renderer()->lastFrame().quads, 1);
    const auto& q = renderer()->frameQuads()[0].quad;
    // 60 percent of 200 is 120, and u stops at 0.6 as well, so the picture is cut off and not
    // squeezed into the shorter bar.
    EXPECT_NEAR(q.br.pos.x, 120, 1e-3);
    EXPECT_NEAR(q.tr.pos.y, 20, 1e-3);
    EXPECT_NEAR(q.br.u, 0.6, 1e-5);
    EXPECT_EQ(q.bl.color, Color4B(255, 0, 0, 51));

    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setPercentage(25);  // two triangles about the centre
    frame();
    EXPECT_EQ(renderer()->lastFrame().quads, 2);
    // A full circle covers the whole sprite and is expected as a single quad, not as a fan of
    // triangles.
    timer->setPercentage(100);
    frame();
    EXPECT_EQ(renderer()->lastFrame().quads, 1);
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
