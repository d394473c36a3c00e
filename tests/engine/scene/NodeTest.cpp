/*
 * Checks the behaviour of the plain scene node: child order, visiting, entering and leaving the
 * stage, timers and actions, geometry, and cascading colour. Small node subclasses write to a list
 * or log from their hooks, and the tests compare the sequence. Many cases change the tree from
 * inside a hook, a timer or an action, when the engine is still walking that tree. The geometry
 * tests use hand-computed numbers with y pointing up and rotation clockwise.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"

namespace eng {
namespace testing {
namespace {

// The z is set before the node has a parent. A z passed to addChild() later replaces it.
Node* node(int tag, int z = 0) {
    Node* n = Node::create();
    n->setTag(tag);
    n->setZOrder(z);
    return n;
}

// Reads the tags in the order of the child list, so one comparison checks both membership and
// order.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

class NodeTest : public SceneTest {};

TEST_F(NodeTest, ChildrenAreOrderedByZThenInsertion) {
    Node* parent = Node::create();
    parent->addChild(node(1), 1);
    parent->addChild(node(2), -1);
    parent->addChild(node(3), 0);
    parent->addChild(node(4), 1);
    parent->addChild(node(5), -1);
    // Nodes 2 and 5 share z -1, 3 has z 0, and 1 and 4 share z 1. Within one z the insertion order
    // holds.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 3, 1, 4}));
    parent->reorderChild(parent->getChildByTag(2), -1);  // same z, now the latest
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 2, 3, 1, 4}));
    // Setting the z on the child itself must also move it in its parent's list: node 4 goes from
    // last to first.
    parent->getChildByTag(4)->setZOrder(-5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 5, 2, 3, 1}));
    EXPECT_EQ(parent->getChildByTag(3)->getZOrder(), 0);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
}

// Several z changes in a row, then a removal and an addition: the list reads in (z, arrival)
// order whenever it is looked at, and the first child with a tag is the first in that order.
TEST_F(NodeTest, RepeatedReordersReadInZThenArrivalOrder) {
    Node* parent = Node::create();
    for (int tag = 1; tag <= 6; ++tag) parent->addChild(node(tag), tag % 3);
    // tag % 3 gives z 0 to 3 and 6, z 1 to 1 and 4, and z 2 to 2 and 5.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 6, 1, 4, 2, 5}));
    // Each change counts as a new arrival at its z. Node 3 lands behind 2 and 5, node 5 behind 6,
    // and node 1 behind 3, which leaves 6,5 at z 0, 4 at z 1 and 2,3,1 at z 2.
    parent->reorderChild(parent->getChildByTag(3), 2);
    parent->reorderChild(parent->getChildByTag(5), 0);
    parent->getChildByTag(1)->setZOrder(2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{6, 5, 4, 2, 3, 1}));
    parent->removeChildByTag(4);
    parent->addChild(node(7), 0);
    // A second child with tag 2, at a lower z than the first, so the lookup by tag must now return
    // this one.
    Node* twin = node(2);
    parent->addChild(twin, -1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 6, 5, 7, 2, 3, 1}));
    EXPECT_EQ(parent->getChildByTag(2), twin);
}

// Removing all children: each exits once, in order; one whose exit removes a later sibling or
// adds a new child leaves the parent with exactly the new one.
TEST_F(NodeTest, RemoveAllChildrenWhileAChildRemovesASiblingAndAddsOne) {
    // Records its tag before running the hook, so a sibling removed by the hook is listed after
    // the node that removed it.
    class Exiting : public Node {
    public:
        std::function<void()> onLeave;
        std::vector<int>* exits = nullptr;
        void onExit() override {
            exits->push_back(getTag());
            if (onLeave) onLeave();
            Node::onExit();
        }
    };
    std::vector<int> exits;
    Node* parent = Node::create();
    scene->addChild(parent);
    // These references keep the children alive after their removal, so that their parent and
    // running state can still be checked.
    std::vector<RefPtr<Exiting>> kids;
    for (int tag = 1; tag <= 5; ++tag) {
        kids.emplace_back(createRef<Exiting>());
        kids.back()->setTag(tag);
        kids.back()->exits = &exits;
        parent->addChild(kids.back().get());
    }
    Node* late = node(9);
    // kids[1] has tag 2 and kids[3] has tag 4. Node 4 therefore exits in the middle of node 2's
    // exit, ahead of 3, and must not exit again when its own turn comes: 1, 2, 4, 3, 5.
    kids[1]->onLeave = [&] {
        kids[3]->removeFromParent();
        parent->addChild(late);
    };
    parent->removeAllChildren();
    EXPECT_EQ(exits, (std::vector<int>{1, 2, 4, 3, 5}));
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{9}));
    for (const auto& kid : kids) {
        EXPECT_EQ(kid->getParent(), nullptr);
        EXPECT_FALSE(kid->isRunning());
    }
    // The new child joined a parent that is on stage, so it was entered at once and the ongoing
    // removal must not sweep it away.
    EXPECT_TRUE(late->isRunning());
}

// Draws by writing its tag into a shared list.
class DrawLog : public Node {
public:
    static DrawLog* create(std::vector<int>* out, int tag) {
        auto* n = createRef<DrawLog>();
        n->m_out = out;
        n->setTag(tag);
        return n;
    }
    void draw(Renderer&, const AffineTransform&) override { m_out->push_back(getTag()); }
    std::function<void()> onVisit;
    // The hook is copied to a local first, because it may remove this node and the member could go
    // while its function is still running. A node without a parent after the hook was removed by
    // it and is not drawn. getParent() is read after the hook, so whoever visits the node must
    // keep it alive through the call.
    void visit(Renderer& r, const AffineTransform& t) override {
        if (onVisit) {
            auto fn = onVisit;
            fn();
            if (!getParent()) return;
        }
        Node::visit(r, t);
    }

private:
    std::vector<int>* m_out = nullptr;
};

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParent) {
    std::vector<int> drawn;
    DrawLog* parent = DrawLog::create(&drawn, 0);
    parent->addChild(DrawLog::create(&drawn, 1), 2);
    parent->addChild(DrawLog::create(&drawn, 2), -1);
    parent->addChild(DrawLog::create(&drawn, 3), 0);
    DrawLog* hidden = DrawLog::create(&drawn, 4);
    hidden->addChild(DrawLog::create(&drawn, 5));
    // Hiding a node hides its subtree: child 5 is itself visible but is not drawn.
    hidden->setVisible(false);
    parent->addChild(hidden, 1);
    scene->addChild(parent);
    frame();
    // Child 2 at z -1 comes before the parent (0). Child 3 at z 0 and child 1 at z 2 come after
    // it.
    EXPECT_EQ(drawn, (std::vector<int>{2, 0, 3, 1}));
}

TEST_F(NodeTest, NodesMayRemoveThemselvesOrSiblingsDuringVisit) {
    std::vector<int> drawn;
    DrawLog* parent = DrawLog::create(&drawn, 0);
    DrawLog* self = DrawLog::create(&drawn, 1);
    DrawLog* killer = DrawLog::create(&drawn, 2);
    DrawLog* victim = DrawLog::create(&drawn, 3);
    parent->addChild(self);
    parent->addChild(killer);
    parent->addChild(victim);
    scene->addChild(parent);
    self->onVisit = [self] { self->removeFromParent(); };
    // The victim comes after the killer, so it is gone before its turn and never draws. In the
    // second frame this hook runs again with no tag 3 left, which must do no harm.
    killer->onVisit = [parent] { parent->removeChildByTag(3); };
    frame();
    frame();
    // Each of the two frames draws the parent and the killer only. The node that removes itself
    // skips its drawing even in the frame of its removal.
    EXPECT_EQ(drawn, (std::vector<int>{0, 2, 0, 2}));
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2}));
}

TEST_F(NodeTest, NodeMayRemoveItselfFromItsOwnTimerAndAction) {
    bool freed = false;
    // Raises the flag from its destructor, which tells real destruction apart from mere removal.
    struct Watch : Node {
        bool* flag = nullptr;
        ~Watch() override { *flag = true; }
    };
    auto* timed = new Watch();
    timed->flag = &freed;
    scene->addChild(timed);
    // Gives up the reference that came with new. The scene is then the only owner, and the removal
    // in the timer destroys the node.
    timed->release();
    timed->scheduleOnce([timed](float) { timed->removeFromParent(); }, 0, "go");
    Node* acting = Node::create();
    scene->addChild(acting);
    // The delay of 0.01 s is shorter than one frame of 1/60 s, about 0.017 s, so the delay and the
    // removal both happen in the single frame below.
    acting->runAction(Sequence::create(DelayTime::create(0.01f), RemoveSelf::create(), nullptr));
    frame();
    EXPECT_TRUE(freed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersAndActionsPausedUntilReAdded) {
    Node* moving = Node::create();
    int fires = 0;
    moving->schedule([&](float) { ++fires; }, "count");
    scene->addChild(moving);
    moving->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frame(0.25f);
    EXPECT_EQ(fires, 1);
    // Without this reference the removal could destroy the node, which is inspected and added
    // again below.
    RefPtr<Node> keep(moving);
    moving->removeFromParentAndCleanup(false);
    EXPECT_FALSE(moving->isRunning());
    const float x = moving->getPositionX();
    // Four steps of 0.25 s pass off stage. The timer must not fire, the node must not move, and
    // the action must still be counted as present.
    director()->advance(1.0f, 0.25f);
    EXPECT_EQ(fires, 1);
    EXPECT_FLOAT_EQ(moving->getPositionX(), x);
    EXPECT_EQ(moving->getNumberOfRunningActions(), 1u);

    Node* pile = Node::create();
    scene->addChild(pile);
    // The new parent is already on stage, so the timer and the action go on from here, even though
    // it is not the parent the node left.
    pile->addChild(moving);
    frame(0.25f);
    EXPECT_EQ(fires, 2);
    EXPECT_GT(moving->getPositionX(), x);

    moving->removeFromParent();  // with cleanup
    EXPECT_EQ(moving->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(director()->getScheduler()->isScheduled("count", moving));
}

TEST_F(NodeTest, TimerOfANodeOffStageWaitsForEnter) {
    Node* n = Node::create();
    RefPtr<Node> keep(n);
    int fires = 0;
    n->schedule([&](float) { ++fires; }, "t");
    // The timer was scheduled off stage, so this frame passes without a call. It first fires in
    // the frame after the node enters.
    frame();
    EXPECT_EQ(fires, 0);
    scene->addChild(n);
    frame();
    EXPECT_EQ(fires, 1);
}

// Logs before calling the base class, so a parent's line comes before those of its children. The
// enter hook runs after the base call, when the node has finished entering. The exit hook runs
// before it, while the node is still leaving.
class EnterLog : public Node {
public:
    static EnterLog* create(Log* log, const std::string& name) {
        auto* n = createRef<EnterLog>();
        n->m_log = log;
        n->m_name = name;
        return n;
    }
    void onEnter() override {
        m_log->push_back(m_name + ":enter");
        Node::onEnter();
        if (onEnterHook) onEnterHook();
    }
    void onEnterTransitionDidFinish() override {
        m_log->push_back(m_name + ":enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        m_log->push_back(m_name + ":exit");
        if (onExitHook) onExitHook();
        Node::onExit();
    }
    std::function<void()> onEnterHook, onExitHook;

private:
    Log* m_log = nullptr;
    std::string m_name;
};

TEST_F(NodeTest, EnterAndExitRunOverTheSubtreeOnce) {
    Log log;
    EnterLog* a = EnterLog::create(&log, "a");
    EnterLog* b = EnterLog::create(&log, "b");
    a->addChild(b);
    // A child that adds a sibling while entering: the sibling enters exactly once.
    b->onEnterHook = [&log, a] {
        // The tag check limits this to a single c, however often b enters.
        if (!a->getChildByTag(9)) {
            EnterLog* c = EnterLog::create(&log, "c");
            c->setTag(9);
            a->addChild(c);
        }
    };
    scene->addChild(a);
    // c joins while a is still entering its children. It must be entered once, neither missed nor
    // repeated, and then takes its turn in the enterDone round.
    EXPECT_EQ(log, (Log{"a:enter", "b:enter", "c:enter", "a:enterDone", "b:enterDone", "c:enterDone"}));
    log.clear();
    // A child removing itself in its exit is safe.
    b->onExitHook = [b] { b->removeFromParent(); };
    // b removes itself while a walks its children. b must not exit twice and c must not be
    // skipped. Only c is left under a afterwards.
    a->removeFromParent();
    EXPECT_EQ(log, (Log{"a:exit", "b:exit", "c:exit"}));
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AddChildRefusesAParentedNodeAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(b);  // already has a parent
    b->addChild(a);      // would be a cycle
    a->addChild(a);
    a->addChild(nullptr);
    // The refused calls must leave the existing links untouched: b stays under a, a gains no
    // parent, and neither a itself nor the null is added as a child.
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// One row of inputs for a node, with the box expected in its parent's coordinates.
struct GeometryCase {
    const char* name;
    Vec2 pos, anchor;
    Size size;
    float scale, rotation;
    bool ignoreAnchor;
    Rect box;
};

TEST_F(NodeTest, BoundingBoxInParentSpace) {
    // The origin is the position minus anchor times scaled size. At scale 2 the box is 80 x 40 and
    // starts at (100-40, 50-20) = (60,30). Turned by 90 degrees it is 20 x 40 around the same
    // centre (100,50), so it starts at (90,30). An anchor of -1 moves the box the other way, from
    // 0 to 10.
    const std::vector<GeometryCase> cases = {
        {"plain", {100, 50}, {0, 0}, {40, 20}, 1, 0, false, {100, 50, 40, 20}},
        {"centred anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 0, false, {80, 40, 40, 20}},
        {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 0, false, {60, 30, 80, 40}},
        {"rotated 90 clockwise", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 90, false, {90, 30, 20, 40}},
        {"ignores anchor for position", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 0, true, {100, 50, 40, 20}},
        {"negative anchor", {0, 0}, {-1, 0}, {10, 10}, 1, 0, false, {10, 0, 10, 10}},
    };
    for (const GeometryCase& c : cases) {
        // Names the row in a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.pos);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScale(c.scale);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Rect b = n->boundingBox();
        // Compared with a tolerance because the rotated box goes through floating-point
        // trigonometry.
        EXPECT_NEAR(b.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(b.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3);
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    Node* n = Node::create();
    n->setRotation(90);
    // With y pointing up, a clockwise quarter turn takes the point (1,0) to (0,-1).
    const Vec2 p = n->convertToWorldSpace(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
}

TEST_F(NodeTest, ConversionsBetweenWorldAndNodeSpace) {
    Node* parent = Node::create();
    parent->setPosition(10, 10);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(5, 5);
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(child);
    scene->addChild(parent);
    // child's (0,0) is at parent (-5, 0) -> world (0, 10)
    const Vec2 w = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(w.x, 0);
    EXPECT_FLOAT_EQ(w.y, 10);
    // The AR variants measure from the anchor, which is (10,5) inside the child. That point lies
    // at (5,5) in the parent and at 10 + 2 * 5 = 20 on both axes in the world.
    const Vec2 ar = child->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_FLOAT_EQ(ar.x, 20);
    EXPECT_FLOAT_EQ(ar.y, 20);
    // The way back: world (20,20) is the child's anchor, so it gives (10,5) from the corner and
    // (0,0) from the anchor.
    const Vec2 back = child->convertToNodeSpace(Vec2(20, 20));
    EXPECT_FLOAT_EQ(back.x, 10);
    EXPECT_FLOAT_EQ(back.y, 5);
    const Vec2 backAR = child->convertToNodeSpaceAR(Vec2(20, 20));
    EXPECT_FLOAT_EQ(backAR.x, 0);
    EXPECT_FLOAT_EQ(backAR.y, 0);
    // The child covers 20 x 10 units at scale 2, so in the world it spans (0,10) to (40,30). The
    // first two points lie just inside and x = 41 just outside.
    EXPECT_TRUE(child->hitTest(Vec2(1, 11)));
    EXPECT_TRUE(child->hitTest(Vec2(39, 29)));
    EXPECT_FALSE(child->hitTest(Vec2(41, 20)));
    RefPtr<Touch> t(new Touch(1, Vec2(20, 20), 0));
    // Drops the reference from new, leaving the RefPtr as the sole owner.
    t->release();
    EXPECT_FLOAT_EQ(child->convertTouchToNodeSpace(t.get()).x, 10);
    EXPECT_FLOAT_EQ(child->convertTouchToNodeSpaceAR(t.get()).x, 0);
}

TEST_F(NodeTest, WidthFactorScalesTheDrawingOnly) {
    // Keeps the transform that draw() receives, so the test can see where the node would be
    // painted.
    struct Probe : Node {
        AffineTransform seen;
        void draw(Renderer&, const AffineTransform& world) override { seen = world; }
    };
    auto* p = new Probe();
    p->setContentSize(Size(100, 50));
    p->setAnchorPoint(Vec2(0.5f, 0.5f));
    p->setPosition(200, 100);
    p->setWidthFactor(0.5f);
    scene->addChild(p);
    p->release();
    frame();
    // At half width the 100 units are drawn as 50, centred on x = 200, from 175 to 225. The
    // bounding box must keep the full 100.
    EXPECT_FLOAT_EQ(p->seen.applyToPoint(Vec2(0, 0)).x, 175);
    EXPECT_FLOAT_EQ(p->seen.applyToPoint(Vec2(100, 0)).x, 225);
    EXPECT_FLOAT_EQ(p->boundingBox().size.width, 100);
}

TEST_F(NodeTest, CascadeOpacityAndColourAreOffByDefault) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), colors::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(128);
    // The opacities multiply: 128 * 128 / 255 is about 64.25, kept as 64. White multiplied by the
    // parent's red gives red.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    Node* late = Node::create();
    parent->addChild(late);
    // A child added after cascading was switched on takes the parent's values at once, and drops
    // them again when it leaves.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, CleanupStopsTheWholeSubtree) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(a);
    // This action never ends by itself, so a count of zero after the removal can come only from
    // the cleanup reaching the grandchild.
    b->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    b->scheduleUpdate();
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(b));
    a->removeFromParent();
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(b));
}

}  // namespace
}  // namespace testing
}  // namespace eng
