/*
 * Puts layers on the running scene, feeds them taps and back presses through the director, and
 * checks what they log, how the dispatchers register them and which quads they draw. Input goes in
 * first, then frame() steps the loop, and only then are the log or the recorded quads compared.
 * Layers write to one log per test, so the order of its lines shows the order of delivery. The
 * last test reads the scene tree through the dump and query helpers instead of drawing it.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/test/SceneDump.h"

namespace eng {
namespace testing {
namespace {

class LayerTest : public SceneTest {
protected:
    // Layers keep a raw pointer to this log. As a fixture member it is still there while
    // TearDown() purges the director.
    Log log;
};

TEST_F(LayerTest, RegisteredWithTheDispatchersOnlyWhileOnStage) {
    TouchDispatcher* touches = director()->getTouchDispatcher();
    KeyDispatcher* keys = director()->getKeyDispatcher();
    // The RefPtr keeps the layer alive after it is removed from the scene, since the dispatchers
    // are asked about it once more at the end.
    RefPtr<TouchLogLayer> layer(TouchLogLayer::create(&log, "L", -7));
    layer->setKeypadEnabled(true);
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    EXPECT_FALSE(keys->isRegistered(layer.get()));
    scene->addChild(layer.get());
    EXPECT_TRUE(touches->isRegistered(layer.get()));
    EXPECT_TRUE(keys->isRegistered(layer.get()));
    EXPECT_EQ(touches->getPriority(layer.get()), -7);
    // A priority changed while the layer is registered has to reach the dispatcher at once,
    // without the layer being added again.
    layer->setTouchPriority(-9);
    EXPECT_EQ(touches->getPriority(layer.get()), -9);
    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    // Enabled again so that the next check shows leaving the stage ends the registration, rather
    // than the setTouchEnabled(false) above.
    layer->setTouchEnabled(true);
    layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    EXPECT_FALSE(keys->isRegistered(layer.get()));
}

TEST_F(LayerTest, PushedSceneTakesTheHandlersOfTheCoveredOne) {
    TouchLogLayer* under = TouchLogLayer::create(&log, "under");
    under->setKeypadEnabled(true);
    scene->addChild(under);
    Scene* top = Scene::create();
    TouchLogLayer* over = TouchLogLayer::create(&log, "over", 10);
    over->setKeypadEnabled(true);
    top->addChild(over);
    director()->pushScene(top);
    // The push is only a request until a frame runs. Without this frame the tap would still find
    // the old scene on stage.
    frame();
    director()->tap(Vec2(1, 1));
    director()->pressBack();
    frame();
    EXPECT_EQ(log, (Log{"over:began", "over:ended", "over:back"}));
}

TEST_F(LayerTest, BackKeyGoesToEveryEnabledLayerInRegistrationOrder) {
    TouchLogLayer* header = TouchLogLayer::create(&log, "header");
    TouchLogLayer* screen = TouchLogLayer::create(&log, "screen");
    TouchLogLayer* silent = TouchLogLayer::create(&log, "silent");
    header->setKeypadEnabled(true);
    screen->setKeypadEnabled(true);
    // The screen is added first but with the higher z, 5 against 1. The log still has it before
    // the header, so arrival sets the order of back handlers, not z. The silent layer never
    // enables its keypad and logs nothing.
    scene->addChild(screen, 5);
    scene->addChild(header, 1);
    scene->addChild(silent);
    // The header opens a dialog on back; the dialog hears the next press only.
    header->onBack = [this] {
        // The hook runs on both presses. The tag check keeps the second one from adding another
        // dialog.
        if (scene->getChildByTag(77)) return;
        TouchLogLayer* dialog = TouchLogLayer::create(&log, "dialog");
        dialog->setTag(77);
        dialog->setKeypadEnabled(true);
        scene->addChild(dialog);
    };
    director()->pressBack();
    frame();
    EXPECT_EQ(log, (Log{"screen:back", "header:back"}));
    log.clear();
    director()->pressBack();
    frame();
    // The dialog registered last, during the first press, so it hears the second press after the
    // two older layers.
    EXPECT_EQ(log, (Log{"screen:back", "header:back", "dialog:back"}));
}

TEST_F(LayerTest, ChildLayerOfEqualPriorityIsTheMoreRecentHandler) {
    TouchLogLayer* parent = TouchLogLayer::create(&log, "parent");
    TouchLogLayer* child = TouchLogLayer::create(&log, "child");
    parent->addChild(child);
    // Both layers join the stage through this one call. With equal priorities the child is asked
    // first, and since it claims the touch the parent logs nothing.
    scene->addChild(parent);
    director()->tap(Vec2(1, 1));
    frame();
    EXPECT_EQ(log, (Log{"child:began", "child:ended"}));
}

TEST_F(LayerTest, ColourLayerDrawsOneSolidQuad) {
    LayerColor* full = LayerColor::create(Color4B(10, 20, 30, 128));
    // Created without a size, the colour layer takes that of the window.
    EXPECT_EQ(full->getContentSize(), director()->getWinSize());
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    box->setPosition(10, 20);
    scene->addChild(full);
    scene->addChild(box);
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 0)));  // fully transparent: nothing to draw
    frame();
    const NullRenderer* r = director()->getNullRenderer();
    // Three layers were added but two quads are expected. The assertion stops the test before the
    // indexing below could run past the list.
    ASSERT_EQ(r->lastFrame().quads, 2);
    const auto& q0 = r->frameQuads()[0];
    EXPECT_EQ(q0.texture, nullptr);
    EXPECT_EQ(q0.quad.bl.color, Color4B(10, 20, 30, 128));
    const auto& q1 = r->frameQuads()[1].quad;
    // Position (10,20) plus size 100 x 50 puts the opposite corner at (10+100, 20+50) = (110,70).
    EXPECT_EQ(q1.bl.pos, Vec2(10, 20));
    EXPECT_EQ(q1.tr.pos, Vec2(110, 70));
}

TEST_F(LayerTest, GradientRunsAlongItsVector) {
    LayerGradient* g = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 0));
    // With no vector set, the gradient runs from left to right: both left corners carry the first
    // colour and both right corners the second.
    EXPECT_EQ(g->getVector(), Vec2(700, 0));
    scene->addChild(g);
    frame();
    const auto& q = director()->getNullRenderer()->frameQuads().at(0).quad;
    EXPECT_EQ(q.bl.color, Color4B(255, 0, 0, 255));
    EXPECT_EQ(q.tl.color, Color4B(255, 0, 0, 255));
    EXPECT_EQ(q.br.color, Color4B(0, 0, 255, 0));
    EXPECT_EQ(q.tr.color, Color4B(0, 0, 255, 0));
    g->setVector(Vec2(0, -1));  // top to bottom
    // A new vector shows only in quads recorded by a later frame, so another frame runs and the
    // quad is fetched again.
    frame();
    const auto& v = director()->getNullRenderer()->frameQuads().at(0).quad;
    EXPECT_EQ(v.tl.color, Color4B(255, 0, 0, 255));
    EXPECT_EQ(v.bl.color, Color4B(0, 0, 255, 0));
}

TEST_F(LayerTest, SceneDumpAndQueries) {
    Node* panel = Node::create();
    panel->setTag(4);
    panel->setPosition(10, 20);
    Node* item = Node::create();
    item->setTag(12);
    item->setContentSize(Size(30, 40));
    item->setOpacity(100);
    // With z 3 the item sorts after the layer added next at z 0. That is why the layer is on
    // lines[2] and the item on lines[3].
    panel->addChild(item, 3);
    TouchLogLayer* layer = TouchLogLayer::create(&log, "L", -128);
    panel->addChild(layer);
    scene->addChild(panel);
    const std::vector<std::string> lines = dumpLines(scene);
    // One line per node, parents before children: scene, panel, layer, item. Each level adds two
    // spaces of indent.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1],
              "  Node tag=4 z=0 pos=(10,20) anchor=(0,0) size=(0,0) scale=(1,1) rot=0 visible=1 opacity=255 "
              "color=(255,255,255) actions=0");
    EXPECT_EQ(
        lines[3],
        "    Node tag=12 z=3 pos=(0,0) anchor=(0,0) size=(30,40) scale=(1,1) rot=0 visible=1 opacity=100 "
        "color=(255,255,255) actions=0");
    EXPECT_NE(lines[2].find("priority=-128 swallows=1"), std::string::npos);
    // A path lists tags from the scene's children downwards. A tag that is not there and a part
    // that is not a number both give null.
    EXPECT_EQ(findByTagPath(scene, "4/12"), item);
    EXPECT_EQ(findByTagPath(scene, std::vector<int>{4, 99}), nullptr);
    EXPECT_EQ(findByTagPath(scene, "4/x"), nullptr);
    // The single match is the TouchLogLayer, so a derived class is found under the name and the
    // type of its base.
    EXPECT_EQ(findByTypeName(scene, "Layer").size(), 1u);
    EXPECT_EQ(findAllOfType<Layer>(scene).size(), 1u);
    EXPECT_EQ(findFirst(scene, [](Node* n) { return n->getOpacity() == 100; }), item);
    EXPECT_EQ(findByDescription(scene, "priority=-128").size(), 1u);
}

}  // namespace
}  // namespace testing
}  // namespace eng
