/*
 * Checks how actions are started, stepped, stopped and freed together with their nodes. Most tests
 * put a node in the scene, run actions on it and advance time by hand with step, then look at
 * positions, a trace text or the number of running actions. Several change the set of actions from
 * inside a callback, while it is being stepped. WeakRefs show whether a node or callback target
 * was freed; strong pointers are used where an object must outlive its removal or its action.
 */
#include <string>

#include "ActionTestSupport.h"

namespace eng::test {
namespace {

TEST_F(ActionsTest, StopByTagRemovesTheOldestWithThatTag) {
    Node* node = addNode();
    Action* first = node->runAction(DelayTime::create(10));
    Action* other = node->runAction(DelayTime::create(10));
    Action* second = node->runAction(DelayTime::create(10));
    // Tags are set after the actions were started, so the lookup has to read them at the time of
    // the call. Each stop takes one action, leaving the second 7 in place.
    first->setTag(7);
    other->setTag(8);
    second->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), first);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getActionByTag(8), other);
    node->stopActionByTag(42);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Both nodes start the same move, so b reaching 10 shows that stopping a's actions left b's alone.
TEST_F(ActionsTest, StopAllActionsTouchesOnlyTheNodesOwn) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1, Vec2(10, 0)));
    a->runAction(FadeOut::create(1));
    b->runAction(MoveBy::create(1, Vec2(10, 0)));
    a->stopAllActions();
    step(1);
    EXPECT_EQ(a->getPositionX(), 0);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_FLOAT_EQ(b->getPositionX(), 10);
}

TEST_F(ActionsTest, CallbackMayRemoveAndFreeItsOwnNode) {
    WeakRef<Node> weak;
    int after = 0;
    {
        Node* node = addNode();
        weak.reset(node);
        // The lambda holds a plain pointer on purpose here: a RefPtr inside the action would keep
        // the node alive.
        node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParentAndCleanup(true); }),
                                         CallFunc::create([&after] { ++after; }),
                                         MoveBy::create(1, Vec2(5, 5)), nullptr));
    }
    step(1.0f / 60);
    EXPECT_FALSE(weak);
    // The steps after the removal must not run, although the sequence was in the middle of a tick
    // when its node went.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    step(1);
}

TEST_F(ActionsTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    WeakRef<Node> weak;
    std::string trace;
    {
        Node* node = addNode();
        weak.reset(node);
        node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                         CallFunc::create([&trace] { trace += "late"; }), nullptr));
    }
    step(0.05f);
    EXPECT_TRUE(weak);
    // 0.15 s have passed in total, beyond the 0.1 s delay, so the node is removed and the last
    // callback is dropped.
    step(0.1f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(trace, "");
}

TEST_F(ActionsTest, RemoveSelfWithoutCleanupKeepsTheNodesOtherActionsPaused) {
    Node* node = addNode();
    // The scene's reference goes with the removal; this one keeps the node for the rest of the
    // test.
    RefPtr<Node> keep(node);
    node->runAction(RemoveSelf::create(false));
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    step(0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    // The position is recorded rather than fixed, as the test does not depend on whether the move
    // got a step before the pause. Adding the node back resumes the move, which still ends at 10.
    const float whereItStopped = node->getPositionX();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), whereItStopped);
    scene()->addChild(node);
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionsTest, CallbackMayStopAndRestartItsOwnSequence) {
    Node* node = addNode();
    std::string trace;
    RefPtr<Action> sequence;
    int runs = 0;
    // The first pass writes "a", then stops and restarts the sequence, so its "b" must not follow.
    // The restarted pass runs whole at the next step, which makes "aab".
    sequence.reset(Sequence::create(CallFunc::create([&] {
                                        trace += 'a';
                                        if (++runs == 1) {
                                            node->stopAllActions();
                                            node->runAction(sequence.get());
                                        }
                                    }),
                                    CallFunc::create([&trace] { trace += 'b'; }), nullptr));
    node->runAction(sequence.get());
    step(1.0f / 60);
    EXPECT_EQ(trace, "a");
    step(1.0f / 60);
    EXPECT_EQ(trace, "aab");
    sequence.reset();
}

TEST_F(ActionsTest, RetainedActionRunsAgain) {
    Node* node = addNode();
    // The RefPtr keeps the action after it has finished. MoveBy is relative to where the node
    // stands at each start, so the second run goes from 10 to 20.
    RefPtr<Action> move(MoveBy::create(0.5f, Vec2(10, 0)));
    node->runAction(move.get());
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    node->runAction(move.get());
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

// An action that is already running is refused, both for another node and for its own, so the move
// is applied once.
TEST_F(ActionsTest, RunningActionIsNotAddedTwice) {
    Node* a = addNode();
    Node* b = addNode();
    Action* move = a->runAction(MoveBy::create(1, Vec2(10, 0)));
    b->runAction(move);
    a->runAction(move);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    step(1);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
}

TEST_F(ActionsTest, ActionStartedDuringATickFirstStepsAtTheNext) {
    Node* node = addNode();
    std::string trace;
    node->runAction(CallFunc::create([&trace, node] {
        trace += 'a';
        node->runAction(CallFunc::create([&trace] { trace += 'b'; }));
    }));
    step(1.0f / 60);
    EXPECT_EQ(trace, "a");
    step(1.0f / 60);
    EXPECT_EQ(trace, "ab");
}

// A node outside the scene keeps its actions waiting, and the time spent there does not count:
// after joining, half of the one-second move gives 5. With no parent to hold it, the node needs
// the RefPtr.
TEST_F(ActionsTest, OffStageActionsWaitAndCleanupStopsThem) {
    RefPtr<Node> node(Node::create());
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    scene()->addChild(node.get());
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallbackTargetLivesUntilTheCallAndGoesAfter) {
    WeakRef<Counter> weak;
    Node* node = addNode();
    {
        // The RefPtr ends with the block, and from then on the two callback actions keep the
        // counter alive. Once both have run, nothing holds it.
        RefPtr<Counter> counter(Counter::create());
        weak.reset(counter.get());
        node->runAction(Sequence::create(
            DelayTime::create(0.1f), CallFunc::create(counter.get(), callfunc_selector(Counter::hit)),
            CallFuncN::create(counter.get(), callfuncN_selector(Counter::hitNode)), nullptr));
    }
    step(1.0f / 60);
    ASSERT_TRUE(weak);
    step(0.1f);
    EXPECT_FALSE(weak);
}

TEST_F(ActionsTest, CallbacksGetTheNodeAndTheData) {
    Node* node = addNode();
    Counter* counter = Counter::create();
    int payload = 0;
    node->runAction(Sequence::create(
        CallFunc::create(counter, callfunc_selector(Counter::hit)),
        CallFuncN::create(counter, callfuncN_selector(Counter::hitNode)),
        CallFuncND::create(counter, callfuncND_selector(Counter::hitNodeData), &payload), nullptr));
    // Keeps the counter readable after the finished sequence has let go of it.
    RefPtr<Counter> keep(counter);
    step(1.0f / 60);
    EXPECT_EQ(counter->hits, 3);
    EXPECT_EQ(counter->lastNode, node);
    EXPECT_EQ(counter->lastData, &payload);
}

// The five-second delay is not reached, so the callback never runs; removing the node with cleanup
// must still release the target it holds.
TEST_F(ActionsTest, StoppingACallbackTargetsNodeReleasesTheCallback) {
    WeakRef<Counter> weak;
    Node* node = addNode();
    {
        Counter* counter = Counter::create();
        weak.reset(counter);
        node->runAction(Sequence::create(
            DelayTime::create(5), CallFunc::create(counter, callfunc_selector(Counter::hit)), nullptr));
    }
    step(1.0f / 60);
    ASSERT_TRUE(weak);
    node->removeFromParentAndCleanup(true);
    step(1.0f / 60);
    EXPECT_FALSE(weak);
}

TEST_F(ActionsTest, CallbackRemovingTheLayerThatOwnsItIsSafe) {
    // The callback's target is the parent; removing the parent cleans up the child whose
    // action is running the call.
    WeakRef<Node> weakParent;
    {
        Node* parent = addNode();
        weakParent.reset(parent);
        Node* child = Node::create();
        parent->addChild(child);
        child->runAction(CallFunc::create(parent, callfunc_selector(Node::removeFromParent)));
    }
    step(1.0f / 60);
    EXPECT_FALSE(weakParent);
}

// The paused half second is not made up later: after resuming, 0.5 s of the one-second move gives
// 5.
TEST_F(ActionsTest, PausedNodeKeepsItsActionsUntilResumed) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->pauseSchedulerAndActions();
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    node->resumeSchedulerAndActions();
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
}

// Logs its name on every step.
class Stepper : public ActionInterval {
public:
    static Stepper* create(std::vector<int>* log, int id) { return createRef<Stepper>(log, id); }
    bool init(std::vector<int>* log, int id) {
        // The log is not owned and must outlive the action.
        m_log = log;
        m_id = id;
        // Far longer than the tests step, so a Stepper does not finish by itself.
        return initWithDuration(100);
    }
    void update(float) override { m_log->push_back(m_id); }
    void stop() override {
        // Lets a test check that a removed action was stopped exactly once.
        ++stops;
        ActionInterval::stop();
    }
    int stops = 0;

private:
    std::vector<int>* m_log = nullptr;
    int m_id = 0;
};

// Removing most of one node's actions in a scattered order (their slots are compacted on the
// way) leaves the rest stepping in start order and still removable one by one; a node that
// loses all its actions and starts again steps after the nodes that kept theirs.
TEST_F(ActionsTest, RemovalsInAnyOrderKeepStartOrderAndTargetOrder) {
    std::vector<int> log;
    Node* node = addNode();
    Node* other = addNode();
    std::vector<RefPtr<Stepper>> actions;  // held here, so the removed ones can be inspected
    for (int i = 0; i < 12; ++i) {
        actions.emplace_back(Stepper::create(&log, i));
        node->runAction(actions.back().get());
    }
    other->runAction(Stepper::create(&log, 100));
    // Seven of the twelve go, leaving 1, 4, 6, 9 and 11, and these must still step in the order
    // they were started.
    const int removedOrder[] = {7, 0, 10, 3, 8, 2, 5};
    for (int i : removedOrder) node->stopAction(actions[size_t(i)].get());
    node->stopAction(actions[7].get());  // already gone: nothing happens
    for (int i : removedOrder) EXPECT_EQ(actions[size_t(i)]->stops, 1) << i;
    EXPECT_EQ(node->getNumberOfRunningActions(), 5u);
    step(0.1f);
    EXPECT_EQ(log, (std::vector<int>{1, 4, 6, 9, 11, 100}));

    node->stopAction(actions[9].get());
    node->stopAction(actions[1].get());
    EXPECT_EQ(actions[9]->stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    log.clear();
    step(0.1f);
    EXPECT_EQ(log, (std::vector<int>{4, 6, 11, 100}));

    node->stopAllActions();
    // Losing all its actions cost the node its place in the stepping order, so the new action logs
    // after the other node's 100.
    node->runAction(Stepper::create(&log, 50));
    log.clear();
    step(0.1f);
    EXPECT_EQ(log, (std::vector<int>{100, 50}));
}

// Null actions and targets are dropped without effect. A sequence made from an empty list is
// valid, lasts 0 s and is gone after one step.
TEST_F(ActionsTest, NullActionOrTargetIsIgnored) {
    Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    manager()->addAction(DelayTime::create(1), nullptr, false);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{})->getDuration(), 0);
    node->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    step(1.0f / 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng::test
