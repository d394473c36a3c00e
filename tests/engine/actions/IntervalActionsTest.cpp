/*
 * Checks what interval and instant actions leave on a node, at a chosen middle time and after the
 * end. A table drives the common cases: each row prepares a Gauge, makes an action and supplies
 * the checks, and one test body does the stepping. Separate tests cover zero duration, stopping
 * early and frame animations, where Gauge's record of shown frames gives the order.
 */
#include <functional>
#include <ostream>

#include "ActionTestSupport.h"
#include "support/ParamName.h"

namespace eng::test {
namespace {

struct EndStateCase {
    const char* name;
    // Runs before the action starts, since relative actions and the middle values depend on the
    // node's starting state.
    std::function<void(Gauge*)> setup;
    // A factory, because the table is built before any test runs, while the action should be
    // created with the fixture set up.
    std::function<Action*()> make;
    // Zero skips the middle check, as the rows for instant actions do.
    float halfway;  // seconds to the checked middle state
    std::function<void(Gauge*)> checkMiddle;
    std::function<void(Gauge*)> checkEnd;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const EndStateCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills a setup or middle check that has nothing to do; as a setup it leaves the node in its
// default state.
void nothing(Gauge*) {}

Vec2 at(float x, float y) {
    return Vec2(x, y);
}

// Rows worth tracing: RotateTo from 10 to 350 turns by -20, so it passes 0 and ends at -10, not
// 350. A fade between 0 and 255 is at 127.5 halfway, which becomes 128. JumpBy makes two jumps in
// 1 s, so 0.25 s is the top of the first: x is 10 + 25 and y is 10 + 50. Two blinks in 1 s take
// 0.5 s each, hidden in the first half and visible in the second, whatever the node's visibility
// was before.
const EndStateCase kEndStates[] = {
    {"MoveTo", [](Gauge* n) { n->setPosition(10, 10); }, [] { return MoveTo::create(1, at(110, 50)); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 60); },
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(110, 50)); }},
    {"MoveBy", [](Gauge* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, at(20, -40)); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getPositionY(), -10); },
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(30, -30)); }},
    {"ScaleTo uniform", nothing, [] { return ScaleTo::create(1, 3); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 2); },
     [](Gauge* n) {
         // A single scale argument drives both axes; from the default 1, halfway to 3 is 2.
         EXPECT_FLOAT_EQ(n->getScaleX(), 3);
         EXPECT_FLOAT_EQ(n->getScaleY(), 3);
     }},
    {"ScaleTo xy", nothing, [] { return ScaleTo::create(1, 2, 0.5f); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f); },
     [](Gauge* n) {
         // The axes move independently: x grows from 1 to 2 while y shrinks from 1 to 0.5.
         EXPECT_FLOAT_EQ(n->getScaleX(), 2);
         EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
     }},
    {"ScaleBy", [](Gauge* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(1, 2); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.25f); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3); }},
    {"RotateTo takes the short way", [](Gauge* n) { n->setRotation(10); },
     [] { return RotateTo::create(1, 350); }, 0.5f, [](Gauge* n) { EXPECT_FLOAT_EQ(n->getRotation(), 0); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
    {"RotateBy", [](Gauge* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 360); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getRotation(), 190); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370); }},
    {"FadeIn", [](Gauge* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, 0.5f,
     [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 128); }, [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 255); }},
    {"FadeOut", nothing, [] { return FadeOut::create(1); }, 0.5f,
     [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 128); }, [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 0); }},
    {"FadeTo", [](Gauge* n) { n->setOpacity(200); }, [] { return FadeTo::create(1, 100); }, 0.5f,
     [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 150); }, [](Gauge* n) { EXPECT_EQ(n->getOpacity(), 100); }},
    {"JumpBy", [](Gauge* n) { n->setPosition(10, 10); }, [] { return JumpBy::create(1, at(100, 0), 50, 2); },
     0.25f, [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(35, 60)); },
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(110, 10)); }},
    {"JumpTo", [](Gauge* n) { n->setPosition(10, 10); }, [] { return JumpTo::create(1, at(0, 30), 20, 1); },
     0.5f, [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(5, 40)); },
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(0, 30)); }},
    {"Blink comes back visible", nothing, [] { return Blink::create(1, 2); }, 0.125f,
     [](Gauge* n) { EXPECT_FALSE(n->isVisible()); }, [](Gauge* n) { EXPECT_TRUE(n->isVisible()); }},
    {"Blink of a hidden node ends hidden", [](Gauge* n) { n->setVisible(false); },
     [] { return Blink::create(1, 2); }, 0.375f, [](Gauge* n) { EXPECT_TRUE(n->isVisible()); },
     [](Gauge* n) { EXPECT_FALSE(n->isVisible()); }},
    {"DelayTime", [](Gauge* n) { n->setPosition(1, 2); }, [] { return DelayTime::create(1); }, 0.5f,
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(1, 2)); },
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(1, 2)); }},
    {"ProgressTo", [](Gauge* n) { n->percentage = 20; }, [] { return ProgressTo::create(1, 60); }, 0.5f,
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 40); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 60); }},
    {"ProgressTo from a full bar starts empty", [](Gauge* n) { n->percentage = 100; },
     [] { return ProgressTo::create(1, 100); }, 0.5f, [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 50); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 100); }},
    {"ProgressFromTo", [](Gauge* n) { n->percentage = 5; }, [] { return ProgressFromTo::create(1, 100, 0); },
     0.5f, [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 50); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->percentage, 0); }},
    {"OrbitCamera 0 to 90 ends edge-on", nothing,
     [] { return OrbitCamera::create(0.25f, 1, 0, 0, 90, 0, 0); }, 0.125f,
     [](Gauge* n) { EXPECT_NEAR(n->getWidthFactor(), 0.70710678f, 1e-5); },
     [](Gauge* n) { EXPECT_EQ(n->getWidthFactor(), 0.0f); }},
    {"OrbitCamera 270 to 360 ends flat", nothing,
     [] { return OrbitCamera::create(0.25f, 1, 0, 270, 90, 0, 0); }, 0.125f,
     [](Gauge* n) { EXPECT_NEAR(n->getWidthFactor(), 0.70710678f, 1e-5); },
     [](Gauge* n) { EXPECT_FLOAT_EQ(n->getWidthFactor(), 1.0f); }},
    {"Place", nothing, [] { return Place::create(at(7, 8)); }, 0, nothing,
     [](Gauge* n) { EXPECT_EQ(n->getPosition(), at(7, 8)); }},
    {"Hide", nothing, [] { return Hide::create(); }, 0, nothing,
     [](Gauge* n) { EXPECT_FALSE(n->isVisible()); }},
    {"Show", [](Gauge* n) { n->setVisible(false); }, [] { return Show::create(); }, 0, nothing,
     [](Gauge* n) { EXPECT_TRUE(n->isVisible()); }},
    {"ToggleVisibility", nothing, [] { return ToggleVisibility::create(); }, 0, nothing,
     [](Gauge* n) { EXPECT_FALSE(n->isVisible()); }},
    {"FlipX", nothing, [] { return FlipX::create(true); }, 0, nothing,
     [](Gauge* n) { EXPECT_TRUE(n->flipX); }},
    {"FlipY", nothing, [] { return FlipY::create(true); }, 0, nothing,
     [](Gauge* n) { EXPECT_TRUE(n->flipY); }},
};

// Combines the running scene with one table row. In the orbit rows the width factor follows the
// cosine of the angle: halfway is 45 or 315 degrees, both about 0.7071. The end at 90 degrees is
// compared with exactly zero, which a plain float cosine would miss slightly. ProgressTo restarts
// a full bar from 0, so its middle is 50, whereas ProgressFromTo ignores the 5 set beforehand and
// runs from 100.
class EndStateTest : public ActionsTest, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(EndStateTest, MiddleAndEndStates) {
    const EndStateCase& c = GetParam();
    Gauge* node = addNode<Gauge>();
    // Must come before runAction: ScaleBy, for instance, doubles the 1.5 set here to reach 3, with
    // 2.25 in the middle.
    c.setup(node);
    node->runAction(c.make());
    if (c.halfway > 0) {
        step(c.halfway);
        c.checkMiddle(node);
        // A middle state counts only if the action is still in progress.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    }
    // Well past the end, in one frame and then one more.
    step(5);
    c.checkEnd(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Once removed, the action must not touch the node again, so the same end check has to hold
    // after another second.
    step(1);
    c.checkEnd(node);
}

INSTANTIATE_TEST_SUITE_P(Actions, EndStateTest, ::testing::ValuesIn(kEndStates), testsupport::PrintedName());

TEST_F(ActionsTest, FadeToWithNoDurationVanishesAtTheFirstFrame) {
    Node* node = addNode();
    // With no duration there is no fraction of time to compute; the first frame must go straight
    // to the target opacity.
    node->runAction(FadeTo::create(0, 0));
    step(1.0f / 60);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, OrbitWidthFactorStaysAfterTheEnd) {
    Node* node = addNode();
    node->runAction(OrbitCamera::create(0.25f, 1, 0, 0, 90, 0, 0));
    // 20 frames last about 0.33 s, so several pass after the 0.25 s orbit is over; the edge-on
    // width must not spring back.
    for (int i = 0; i < 20; ++i) step(1.0f / 60);
    EXPECT_EQ(node->getWidthFactor(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, BlinkStoppedMidwayRestoresVisibility) {
    Node* node = addNode();
    Action* blink = node->runAction(Blink::create(1, 2));
    // 0.1 s lies in the hidden half of the first 0.5 s blink.
    step(0.1f);
    // If the node were visible here, the check after stopping would prove nothing, so the test
    // ends at once.
    ASSERT_FALSE(node->isVisible());
    node->stopAction(blink);
    // Stopping early must bring back the visibility from before the blink, not leave whatever
    // phase it was in.
    EXPECT_TRUE(node->isVisible());
}

// Adds three frames and a separate original to the fixture. Counters serve as frames because a
// frame is passed as a plain Ref and the tests compare identity alone.
class AnimateTest : public ActionsTest {
protected:
    void SetUp() override {
        // The base must go first, so that the director is purged and the scene is running before
        // the frames are created.
        ActionsTest::SetUp();
        for (int i = 0; i < 3; ++i) m_frames.push_back(Counter::create());
        m_original = Counter::create();
    }
    std::vector<Ref*> m_frames;
    Ref* m_original = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameInTurnAndKeepsTheLast) {
    Gauge* sprite = addNode<Gauge>();
    sprite->setDisplayFrameRef(m_original);
    // Forgets the original frame set above, so the record holds just what the animation shows.
    sprite->shown.clear();
    Animation* animation = Animation::create(m_frames, 0.1f, 2);
    Animate* animate = Animate::create(animation);
    // Three frames of 0.1 s, played twice, make 0.6 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    step(0.05f);
    EXPECT_EQ(sprite->frame.get(), m_frames[0]);
    // 0.15 s in total falls in the second frame's slot, from 0.1 to 0.2 s.
    step(0.1f);
    EXPECT_EQ(sprite->frame.get(), m_frames[1]);
    step(0.2f);  // 0.35 s: second loop, first frame
    EXPECT_EQ(sprite->frame.get(), m_frames[0]);
    // This goes far past the end, and the last frame must stay in place.
    step(1);
    EXPECT_EQ(sprite->frame.get(), m_frames[2]);
    // Frames whose slots fall between two steps are skipped, not caught up: the third frame of the
    // first loop and the second frame of the second loop are missing. A repeated call with the
    // same frame would show up as an extra entry.
    const std::vector<Ref*> expected{m_frames[0], m_frames[1], m_frames[0], m_frames[2]};
    EXPECT_EQ(sprite->shown, expected);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Gauge* sprite = addNode<Gauge>();
    sprite->setDisplayFrameRef(m_original);
    Animation* animation = Animation::create(m_frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // 0.15 s lies in the second 0.1 s slot, which shows that the original was really replaced
    // before it comes back.
    step(0.15f);
    EXPECT_EQ(sprite->frame.get(), m_frames[1]);
    step(1);
    EXPECT_EQ(sprite->frame.get(), m_original);
}

TEST_F(AnimateTest, NodeWithoutFramesIsLeftAlone) {
    Node* node = addNode();
    // A plain Node is no FrameDisplayTarget, so there is nothing to show frames on; the action
    // still has to run out its time and be removed.
    node->runAction(Animate::create(Animation::create(m_frames, 0.1f)));
    step(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Without an animation there is nothing to play, so create returns null instead of an action.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace eng::test
