/*
 * Checks how sequences, repeats and spawns share out time among their inner actions, above all
 * when one frame covers several steps or ends between two. Most tests build a composite with marks
 * in it, step the director by chosen amounts and compare the trace string, which shows both order
 * and number of firings. Positions, durations and the count of running actions confirm where the
 * time went and whether the composite was removed.
 */
#include <ostream>
#include <string>

#include "ActionTestSupport.h"
#include "support/ParamName.h"

namespace eng::test {
namespace {

// Appends a letter to a trace when called.
CallFunc* mark(std::string& trace, char letter) {
    // The trace is captured by reference, so the string must outlive any step that can still fire
    // the callback; the letter is copied.
    return CallFunc::create([&trace, letter] { trace += letter; });
}

TEST_F(ActionsTest, OneFrameSpanningSeveralStepsFinishesEachInOrderOnce) {
    Node* node = addNode();
    std::string trace;
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), mark(trace, 'a'),
                                     MoveBy::create(0.1f, Vec2(10, 0)), mark(trace, 'b'),
                                     DelayTime::create(0.1f), mark(trace, 'c'), nullptr));
    // 0.25 s covers both 0.1 s moves and 0.05 s of the delay, so a and b fire in this one frame
    // and c does not.
    step(0.25f);
    EXPECT_EQ(trace, "ab");
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    // The total is now 0.29 s, just short of the delay's end at 0.3 s.
    step(0.04f);
    EXPECT_EQ(trace, "ab");
    step(0.02f);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Further time after the end must not fire a finished step again.
    step(1);
    EXPECT_EQ(trace, "abc");
}

TEST_F(ActionsTest, InstantOnlySequenceFiresEachOnceInOneFrame) {
    Node* node = addNode();
    std::string trace;
    node->runAction(Sequence::create(mark(trace, 'a'), Hide::create(), mark(trace, 'b'), nullptr));
    // The whole sequence has zero duration, so a single frame of any length completes it.
    step(1.0f / 60);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, LeadingInstantFiresAtTheFirstFrameTrailingAtTheEnd) {
    Node* node = addNode();
    std::string trace;
    // The inner sequence holds all of the duration, which puts the leading mark at time zero and
    // the trailing one at 1 s.
    node->runAction(Sequence::createWithTwoActions(
        mark(trace, 'a'), Sequence::create(DelayTime::create(1), mark(trace, 'z'), nullptr)));
    step(1.0f / 60);
    EXPECT_EQ(trace, "a");
    // With the frame above this makes 59 frames, about 0.983 s, so z must still be waiting.
    for (int i = 0; i < 58; ++i) step(1.0f / 60);
    EXPECT_EQ(trace, "a");
    step(1.0f / 60);  // 60 frames of 1/60 s make a full second
    EXPECT_EQ(trace, "az");
}

TEST_F(ActionsTest, SequenceFromAVector) {
    Node* node = addNode();
    std::string trace;
    const std::vector<FiniteTimeAction*> steps{mark(trace, 'x'), DelayTime::create(0.5f), mark(trace, 'y')};
    // The vector carries its own length, so this form needs no closing nullptr.
    Sequence* sequence = Sequence::create(steps);
    // The two callbacks add no time; the delay alone gives the 0.5 s.
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
    node->runAction(sequence);
    step(0.6f);
    EXPECT_EQ(trace, "xy");
}

// One row: how often to repeat a 0.1 s delay with a mark, how to slice the time, and the trace
// that must result.
struct RepeatCase {
    unsigned times;
    float frame;  // dt of each frame
    int frames;
    std::string expected;
};

// CTest lines show the row, not its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.times << " times, " << c.frames << " frames of " << c.frame << " s";
}

class RepeatTest : public ActionsTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatTest, RunsExactlyTimesWhateverTheFrameLength) {
    const RepeatCase& c = GetParam();
    Node* node = addNode();
    std::string trace;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), mark(trace, 'r'), nullptr), c.times));
    for (int i = 0; i < c.frames; ++i) step(c.frame);
    EXPECT_EQ(trace, c.expected);
}

// A run lasts 0.1 s. One frame of 0.25 s completes two runs, and a second one reaches 0.5 s and
// completes all five. Ten such frames, or one of 10 s, must not go beyond the count. Five frames
// of 1/60 s reach only about 0.083 s, so nothing fires. In the last row the frame ends exactly
// with the run, and the mark still fires.
INSTANTIATE_TEST_SUITE_P(Frames, RepeatTest,
                         ::testing::Values(RepeatCase{5, 0.25f, 1, "rr"}, RepeatCase{5, 0.25f, 2, "rrrrr"},
                                           RepeatCase{5, 0.25f, 10, "rrrrr"}, RepeatCase{5, 10, 1, "rrrrr"},
                                           RepeatCase{3, 1.0f / 60, 5, ""},
                                           RepeatCase{3, 1.0f / 60, 120, "rrr"}, RepeatCase{1, 0.1f, 1, "r"}),
                         testsupport::PrintedName());

TEST_F(ActionsTest, RepeatOfAnInstantRunsItThatManyTimesAtOnce) {
    Node* node = addNode();
    std::string trace;
    // An instant has no duration to measure runs by, so the count alone decides, and all three
    // happen in the first frame.
    node->runAction(Repeat::create(mark(trace, 'i'), 3));
    step(1.0f / 60);
    EXPECT_EQ(trace, "iii");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatOfAMoveEndsAtTheSum) {
    Node* node = addNode();
    node->runAction(Repeat::create(MoveBy::create(0.2f, Vec2(10, 0)), 4));
    // 0.3 s is one full 0.2 s move plus half of the next: 10 + 5 = 15. Each run starts from where
    // the previous one ended.
    step(0.3f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    step(0.7f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40);
}

TEST_F(ActionsTest, RepeatCountIsCapped) {
    Repeat* repeat = Repeat::create(DelayTime::create(1), 1000000);
    // With an inner action of 1 s the duration in seconds equals the number of repeats, which
    // makes the cap visible.
    EXPECT_FLOAT_EQ(repeat->getDuration(), static_cast<float>(Repeat::kMaxTimes));
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRun) {
    Node* node = addNode();
    std::string trace;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), mark(trace, 'f'), nullptr)));
    // Three runs use 0.3 s and leave 0.05 s for the fourth.
    step(0.35f);
    EXPECT_EQ(trace, "fff");
    // 0.06 s alone is less than a run; the fourth mark fires only because the 0.05 s left over was
    // kept, giving 0.11 s.
    step(0.06f);
    EXPECT_EQ(trace, "ffff");
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatForeverOfInstantsFiresOncePerFrame) {
    Node* node = addNode();
    std::string trace;
    node->runAction(RepeatForever::create(Sequence::create(mark(trace, 'a'), mark(trace, 'b'), nullptr)));
    // Runs of zero length use up no time, so one frame could hold endlessly many; the rule is one
    // run a frame.
    step(1.0f / 60);
    step(1.0f / 60);
    EXPECT_EQ(trace, "abab");
}

TEST_F(ActionsTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    Node* node = addNode();
    std::string trace;
    Spawn* spawn =
        Spawn::create(MoveBy::create(0.2f, Vec2(20, 0)), FadeOut::create(0.1f), mark(trace, 's'), nullptr);
    // The move is the longest part; the fade takes 0.1 s and the mark no time.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.2f);
    node->runAction(spawn);
    step(0.05f);
    EXPECT_EQ(trace, "s");
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    // At 0.15 s the fade is complete, but the spawn goes on until the move ends at 0.2 s.
    step(0.1f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(trace, "s");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SpawnInsideSequenceThenTheNextStep) {
    Node* node = addNode();
    std::string trace;
    node->runAction(Sequence::create(
        Spawn::createWithTwoActions(MoveTo::create(0.1f, Vec2(50, 50)), ScaleTo::create(0.05f, 2)),
        mark(trace, 'n'), nullptr));
    // This frame passes the end of the spawn, so both its parts must be brought to their final
    // state before the mark fires.
    step(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(trace, "n");
}

TEST_F(ActionsTest, StoppingASequenceStopsOnlyTheStepThatRuns) {
    Node* node = addNode();
    // The references held here keep both probes alive after the sequence is stopped, so their
    // counters can still be read.
    RefPtr<Probe> first(Probe::create(0.1f));
    RefPtr<Probe> second(Probe::create(0.1f));
    Action* sequence = node->runAction(Sequence::create(first.get(), second.get(), nullptr));
    // The first probe ends at 0.1 s and is stopped once; the second is 0.05 s into its 0.1 s,
    // which is progress 0.5.
    step(0.15f);
    EXPECT_EQ(first->stops, 1);
    EXPECT_FLOAT_EQ(second->last, 0.5f);
    node->stopAction(sequence);
    // The count must stay at one: stopping the sequence must not stop an already finished step
    // again.
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 1);
}

}  // namespace
}  // namespace eng::test
