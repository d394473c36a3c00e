/*
 * Moves a scroll view with fingers, slides and animated offsets, and checks the offsets it reports
 * frame by frame. The y offset runs from -800, where the top of the content shows, up to 0, where
 * the bottom shows, so a finger going up raises it. A drag follows the finger, a release may start
 * the scheduled slide, and a slide past the range is brought back to it. The touch helpers run one
 * frame each, so a distance per move is also a speed per frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ViewsFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/views/ScrollView.h"

namespace eng {
namespace testing {
namespace {

// Records every offset the view reports.
class OffsetRecorder : public ScrollViewDelegate {
public:
    // Reads the offset back from the view, so the view must have moved before it makes this call.
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// A vertical 200 x 200 view at (100, 100) over 200 x 1000 of content, showing the top.
class ScrollViewTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        view = ScrollView::create(Size(200, 200));
        // Holds the view while a test takes it out of its parent.
        keep = view;
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(200, 1000));
        view->setPosition(100, 100);
        // 200 - 1000 = -800, the lowest offset allowed.
        view->setContentOffset(Vec2(0, -800));
        view->setDelegate(&recorder);
        scene->addChild(view);
        // Drops what the setup itself reported, so the tests count from zero.
        recorder.offsets.clear();
    }

    // Finger up by 80 in two moves of 40, then release: a slide at 40 per frame.
    void flickUp() {
        began(Vec2(200, 150));
        moved(Vec2(200, 190));
        moved(Vec2(200, 230));
        // Released where the last move ended, so the slide takes its speed from that move.
        ended(Vec2(200, 230));
    }
    // Asks the scheduler about the slide alone; an animated offset is a separate state with its
    // own query.
    bool sliding() const { return view->isScheduled(schedule_selector(ScrollView::deaccelerateScrolling)); }
    bool inRange(Vec2 o) const {
        // Checks y only, with a little slack for float rounding.
        return o.y >= view->minContainerOffset().y - 1e-3f && o.y <= view->maxContainerOffset().y + 1e-3f;
    }

    ScrollView* view = nullptr;
    RefPtr<ScrollView> keep;
    OffsetRecorder recorder;
};

TEST_F(ScrollViewTest, OffsetRangeFollowsContentAndContainerScale) {
    struct Case {
        Size content;
        float scale;
        Vec2 min;
        Vec2 clampedFromFarAbove;  // where (0, 5000) is brought back to
    };
    // The lowest offset is the view size less the scaled content size. In the second row that is
    // 200 - 600 x 0.5 = -100 across and 200 - 1000 x 0.5 = -300 down. In the last row it is 200 -
    // 50 = 150, above the highest offset of 0, and clamping then picks 150.
    const std::vector<Case> cases = {
        {{200, 1000}, 1, {0, -800}, {0, 0}},
        {{600, 1000}, 0.5f, {-100, -300}, {0, 0}},
        {{400, 1000}, 2, {-600, -1800}, {0, 0}},
        // Shorter than the view: the content's top stays at the view's top.
        {{200, 50}, 1, {0, 150}, {0, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.content.height << " x" << c.scale);
        view->setContentSize(c.content);
        view->getContainer()->setScale(c.scale);
        EXPECT_EQ(view->minContainerOffset(), c.min);
        EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
        EXPECT_EQ(view->clampOffset(Vec2(0, 5000)), c.clampedFromFarAbove);
    }
}

// The second slide step is 38, which is 0.95 of the first. At that rate the slide would cover 40 /
// 0.05 = 800 points, from -720 to 80, so it has to pass 0 and bounce back.
TEST_F(ScrollViewTest, SlideDeceleratesThenBouncesIntoRange) {
    flickUp();
    frame();
    ASSERT_GE(recorder.offsets.size(), 4u);
    // Drag: -800 -> -760 -> -720; then the slide adds 40, 38, ... per frame.
    EXPECT_EQ(recorder.offsets[0].y, -760);
    EXPECT_EQ(recorder.offsets[1].y, -720);
    EXPECT_FLOAT_EQ(recorder.offsets[2].y, -680);
    EXPECT_FLOAT_EQ(recorder.offsets[3].y, -642);
    // After these frames the slide is still short of 0; the next 120 cover the overshoot and the
    // way back.
    frames(30);
    EXPECT_TRUE(sliding());
    frames(120);
    EXPECT_FALSE(sliding());
    EXPECT_FALSE(view->isOffsetAnimating());
    // The slide overshoots the top, then comes back exactly to it.
    float highest = -1e9f;
    for (const Vec2& o : recorder.offsets) highest = std::max(highest, o.y);
    EXPECT_GT(highest, 0);
    // Compared exactly, so the bounce must end on the limit itself and not just near it.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isDragging());
}

// The same flick would overshoot with bounce on. Here each reported offset is checked, not just
// the last one.
TEST_F(ScrollViewTest, WithoutBounceEveryFrameStaysInRange) {
    view->setBounceable(false);
    flickUp();
    frames(150);
    // Guards the loop below, which would pass on an empty list.
    ASSERT_GT(recorder.offsets.size(), 10u);
    for (const Vec2& o : recorder.offsets) EXPECT_TRUE(inRange(o)) << o.y;
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, UnschedulingTheViewStopsTheSlide) {
    flickUp();
    frames(3);
    view->unscheduleAllSelectors();
    const Vec2 at = view->getContentOffset();
    // The number of calls is kept as well, since a slide still running at the same offset would
    // show only there.
    const size_t calls = recorder.offsets.size();
    frames(20);
    EXPECT_EQ(view->getContentOffset(), at);
    EXPECT_EQ(recorder.offsets.size(), calls);
}

// On the slide's last frame, stops it from inside the did-scroll and snaps the view itself.
class Snapper : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        const float y = view->getContentOffset().y;
        const float step = y - last;
        last = y;
        // Lets through just one small upward step. Drags and fast slide frames move more than
        // 1.06, and the way back from an overshoot moves down. At 0.95 per frame, 40 falls to
        // about 1.05 after 71 frames, the first value under the bound.
        if (view->isDragging() || snapped || step <= 0 || step > 1.06f) return;
        // Set before the view is moved, so reports caused by that move return early.
        snapped = true;
        // The slide is stopped first, so the animation alone moves the view from here.
        view->unscheduleAllSelectors();
        view->setContentOffsetInDuration(Vec2(0, -400), 0.3f);
    }
    // Matches the start offset of the fixture, so the first step comes out as 40 and not as a
    // jump.
    float last = -800;
    bool snapped = false;
};

TEST_F(ScrollViewTest, DelegateMayStopTheSlideAndMoveTheViewItself) {
    Snapper snapper;
    view->setDelegate(&snapper);
    flickUp();
    frames(120);
    EXPECT_TRUE(snapper.snapped);
    EXPECT_FALSE(sliding());
    // Neither the rest of the slide nor the bounce may write over the offset the delegate chose.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
}

TEST_F(ScrollViewTest, SmallWobbleIsNoDragAndDragStartsPastThreshold) {
    began(Vec2(200, 150));
    moved(Vec2(203, 154));  // 4 points along the scroll axis
    // Dragging means a finger is held; touch moved means it has gone past the threshold.
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_TRUE(recorder.offsets.empty());
    moved(Vec2(203, 160));  // 10 from the start: the content follows the finger from there
    EXPECT_TRUE(view->isTouchMoved());
    // -800 + 10: the 4 points moved under the threshold are made up for, not lost.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -790));
    ended(Vec2(203, 160));
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
}

// With dragging locked, the moves shift nothing and the release starts no slide either.
TEST_F(ScrollViewTest, LockedViewNeitherDragsNorSlides) {
    view->setDragEnabled(false);
    flickUp();
    frames(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
    EXPECT_TRUE(recorder.offsets.empty());
    EXPECT_FALSE(sliding());
}

TEST_F(ScrollViewTest, ClaimsOnlyVisibleTouchesBeginningInside) {
    struct Case {
        const char* name;
        Vec2 at;
        bool hideParent;
        bool claimed;
    };
    // The edges count as inside: (300, 300) is the view's far corner, while one point beyond an
    // edge is refused. The last row hides the parent only, so the view must look at its ancestors
    // too.
    const std::vector<Case> cases = {
        {"inside", {200, 200}, false, true},           {"corner", {300, 300}, false, true},
        {"left of the view", {99, 200}, false, false}, {"above the view", {200, 301}, false, false},
        {"hidden parent", {200, 200}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::create();
        scene->addChild(holder);
        // Taken out without cleanup, so the view can move to the new holder and still work.
        view->removeFromParentAndCleanup(false);
        holder->addChild(view);
        holder->setVisible(!c.hideParent);
        began(c.at);
        EXPECT_EQ(view->isDragging(), c.claimed);
        // Frees the view from this finger before the next row.
        ended(c.at);
        view->removeFromParentAndCleanup(false);
        holder->removeFromParent();
    }
}

// The view follows the finger that came first. The second one neither scrolls it nor, when lifted,
// ends the drag of the first.
TEST_F(ScrollViewTest, SecondFingerIsIgnored) {
    began(Vec2(200, 150), 1);
    began(Vec2(200, 250), 2);
    moved(Vec2(200, 150), 2);
    EXPECT_TRUE(recorder.offsets.empty());
    moved(Vec2(200, 190), 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -760));
    ended(Vec2(200, 150), 2);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollViewTest, TouchTurnedOffUnderAFingerFreesTheView) {
    began(Vec2(200, 150));
    view->setTouchEnabled(false);
    // The release comes after touch was turned off, yet the view must not stay held, or the new
    // finger below would be ignored.
    ended(Vec2(200, 150));
    EXPECT_FALSE(view->isDragging());
    view->setTouchEnabled(true);
    began(Vec2(200, 150));
    moved(Vec2(200, 190));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -760));
}

TEST_F(ScrollViewTest, AnimatedOffsetReportsEveryFrameAndLandsOnTarget) {
    view->setContentOffsetInDuration(Vec2(0, -200), 0.5f);
    frames(30);
    // 0.5 s at 60 frames a second gives 30 reports, one per frame.
    EXPECT_EQ(recorder.offsets.size(), 30u);
    for (size_t i = 1; i < recorder.offsets.size(); ++i)
        EXPECT_GT(recorder.offsets[i].y, recorder.offsets[i - 1].y);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -200);
    EXPECT_FALSE(view->isOffsetAnimating());

    recorder.offsets.clear();
    view->setContentOffset(Vec2(0, -400), true);
    // More frames than the 9 needed, so a report made after landing would raise the count.
    frames(20);
    EXPECT_EQ(recorder.offsets.size(), 9u);  // 0.15 s
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
}

TEST_F(ScrollViewTest, ClipsToTheViewRectangleUnlessTurnedOff) {
    NullRenderer* renderer = director()->getNullRenderer();
    frame();
    // The clip is one stencil quad in the shape of the view, drawn with threshold 1 and not
    // inverted.
    ASSERT_EQ(renderer->frameClips().size(), 1u);
    EXPECT_EQ(renderer->frameClips()[0].alphaThreshold, 1.0f);
    EXPECT_FALSE(renderer->frameClips()[0].inverted);
    EXPECT_EQ(renderer->lastFrame().stencilQuads, 1);
    view->setClippingToBounds(false);
    frame();
    EXPECT_TRUE(renderer->frameClips().empty());
}

}  // namespace
}  // namespace testing
}  // namespace eng
