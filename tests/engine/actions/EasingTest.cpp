/*
 * Checks that ease wrappers bend progress over time without changing an action's duration or its
 * end state. The table feeds fixed progress values straight into an ease around a Probe and
 * compares what the probe receives. The remaining tests run elastic eases through the director on
 * real actions, and check that a null inner action gives no ease.
 */
#include <algorithm>
#include <functional>
#include <ostream>

#include "ActionTestSupport.h"
#include "support/ParamName.h"

namespace eng::test {
namespace {

struct EaseCase {
    const char* name;
    // Takes the inner action and returns the ease around it, so one test body serves all curves.
    std::function<ActionEase*(ActionInterval*)> make;
    float t;
    float expected;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name << " at " << c.t;
}

ActionEase* in2(ActionInterval* a) {
    return EaseIn::create(a, 2);
}
ActionEase* in3(ActionInterval* a) {
    return EaseIn::create(a, 3);
}
ActionEase* outHalf(ActionInterval* a) {
    return EaseOut::create(a, 0.5f);
}
ActionEase* out2(ActionInterval* a) {
    return EaseOut::create(a, 2);
}
ActionEase* inOut4(ActionInterval* a) {
    return EaseInOut::create(a, 4);
}
ActionEase* sineIn(ActionInterval* a) {
    return EaseSineIn::create(a);
}
ActionEase* sineOut(ActionInterval* a) {
    return EaseSineOut::create(a);
}
ActionEase* sineInOut(ActionInterval* a) {
    return EaseSineInOut::create(a);
}
// Without a second argument the default period applies, so these rows also pin that default.
ActionEase* elastic(ActionInterval* a) {
    return EaseElasticOut::create(a);
}
ActionEase* elastic05(ActionInterval* a) {
    return EaseElasticOut::create(a, 0.5f);
}

// Samples with their sums: in3 gives 0.5^3 = 0.125, and out2 gives the square root of 0.25, which
// is 0.5. For inOut4, 0.25 gives 0.5 * 0.5^4 = 0.03125, and 0.75 mirrors it as 1 - 0.03125.
// Elastic values may exceed 1, as 1.015625 = 1 + 2^-5 * 0.5 does.
const EaseCase kEases[] = {
    {"in2", in2, 0, 0},
    {"in2", in2, 0.5f, 0.25f},
    {"in2", in2, 1, 1},
    {"in3", in3, 0.5f, 0.125f},
    {"outHalf", outHalf, 0.5f, 0.25f},
    {"out2", out2, 0.25f, 0.5f},
    {"out2", out2, 1, 1},
    {"inOut4", inOut4, 0, 0},
    {"inOut4", inOut4, 0.25f, 0.03125f},
    {"inOut4", inOut4, 0.5f, 0.5f},
    {"inOut4", inOut4, 0.75f, 0.96875f},
    {"inOut4", inOut4, 1, 1},
    {"sineIn", sineIn, 0, 0},
    {"sineIn", sineIn, 0.5f, 0.29289322f},
    {"sineIn", sineIn, 1, 1},
    {"sineOut", sineOut, 0.5f, 0.70710678f},
    {"sineOut", sineOut, 1, 1},
    {"sineInOut", sineInOut, 0.25f, 0.14644661f},
    {"sineInOut", sineInOut, 0.5f, 0.5f},
    {"sineInOut", sineInOut, 1, 1},
    {"elastic", elastic, 0, 0},
    {"elastic", elastic, 0.5f, 1.015625f},
    {"elastic", elastic, 1, 1},
    {"elastic05", elastic05, 0.25f, 1.1767767f},
};

class EaseTableTest : public ActionsTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTableTest, InnerActionGetsEasedProgress) {
    const EaseCase& c = GetParam();
    Probe* probe = Probe::create(1);
    ActionEase* ease = c.make(probe);
    ASSERT_NE(ease, nullptr);
    EXPECT_FLOAT_EQ(ease->getDuration(), 1);
    // The ease is driven by hand, so it needs a target before its first update; no director time
    // passes.
    ease->startWithTarget(addNode());
    ease->update(c.t);
    EXPECT_NEAR(probe->last, c.expected, 1e-5) << c.name << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(Easing, EaseTableTest, ::testing::ValuesIn(kEases), testsupport::PrintedName());

TEST_F(ActionsTest, ElasticPopupOvershootsThenLandsExactly) {
    Node* popup = addNode();
    popup->setScale(0.5f);
    popup->runAction(EaseElasticOut::create(ScaleTo::create(1, 1), 0.5f));
    float highest = 0;
    // 70 frames last about 1.17 s, enough to pass the end of the 1 s action.
    for (int i = 0; i < 70; ++i) {
        step(1.0f / 60);
        highest = std::max(highest, popup->getScale());
    }
    // At 0.25 s the eased progress is about 1.177, so the scale is near 0.5 + 0.5 * 1.177 = 1.09.
    EXPECT_GT(highest, 1.05f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, EasedSequenceStillEndsOnItsLastState) {
    Node* node = addNode();
    // Elastic progress swings above and below 1 before it settles, so the sequence gets values
    // that go past its end and come back.
    node->runAction(EaseElasticOut::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)), nullptr)));
    for (int i = 0; i < 70; ++i) step(1.0f / 60);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
}

TEST_F(ActionsTest, EaseOfNothingIsNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
}

}  // namespace
}  // namespace eng::test
