/*
 * Covers a set of smaller interface pieces one by one: touch layers, covers, the common scene, a
 * shake action, a sliding tip, a scroll bar, a board page and file checks. Tests of touch handling
 * tap the screen and read a counter on the ground below, or ask the dispatcher who is registered.
 * Timed pieces are advanced to just before and just after the moment at which they should change.
 * Expected sizes and times are worked out from the text or the view, not copied from the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/views/ScrollView.h"
#include "support/LogCapture.h"
#include "ui/CShake.h"
#include "ui/CoverLayer.h"
#include "ui/EffectUtil.h"
#include "ui/FileUtil.h"
#include "ui/LabelUtil.h"
#include "ui/SceneCommon.h"
#include "ui/SlideDownTip.h"
#include "ui/TableScrollBar.h"
#include "ui/TestGui.h"
#include "ui/TouchLayer.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

using toolkit_test::Ground;

class DormantWidgetsTest : public toolkit_test::ToolkitTest {
protected:
    static TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }
};

TEST_F(DormantWidgetsTest, TouchLayerBlocksLowerHandlersOnlyWhenSwallowing) {
    // Each round builds its own ground and layer and removes both at the end, so the counts start
    // from zero again.
    for (bool swallow : {false, true}) {
        SCOPED_TRACE(swallow);
        Ground* ground = Ground::addTo(scene.get());
        TouchLayer* layer = TouchLayer::create(swallow, -10);
        scene->addChild(layer);
        EXPECT_TRUE(layer->isRegistered());
        director()->tap(Vec2(100, 100));
        frame();
        EXPECT_EQ(ground->touches, swallow ? 0 : 1);
        layer->setTouchEnabled(false);
        EXPECT_FALSE(touches()->isRegistered(layer));
        director()->tap(Vec2(100, 100));
        frame();
        // The layer no longer takes part, so the ground gets this second tap either way: 0 + 1
        // when the first was swallowed, 1 + 1 when it was not.
        EXPECT_EQ(ground->touches, swallow ? 1 : 2);
        layer->removeFromParent();
        ground->removeFromParent();
    }
}

TEST_F(DormantWidgetsTest, CoverRegistersOnceAndTakesTouchesWhileShown) {
    Ground* ground = Ground::addTo(scene.get());
    CoverLayer* cover = CoverLayer::createWithLoading(Color4B(0, 0, 0, 200), 1280, 720, -4000);
    scene->addChild(cover);
    // Counted with the cover in the scene but not yet shown, so the difference is the cover's own
    // registration.
    const size_t before = touches()->delegateCount();
    cover->changeMessageText("Loading");
    cover->show(true);
    // The repeated call is deliberate: a second registration would leave one behind after the
    // cover is hidden.
    cover->show(true);
    EXPECT_EQ(touches()->delegateCount(), before + 1);
    EXPECT_EQ(touches()->getPriority(cover), -4000);
    // The label is expected to be empty although a message was set before the cover was shown.
    EXPECT_EQ(cover->getText()->getString(), "");
    EXPECT_EQ(cover->getChildByTag(CoverLayer::kTextTag), cover->getText());
    director()->tap(Vec2(100, 100));
    frame();
    EXPECT_EQ(ground->touches, 0);

    cover->showWithAnimation(false);
    // The fade-out must last longer than 0.3 seconds and be over by 0.6. Until it ends the cover
    // counts as shown, and only then does it give up its registration.
    advance(0.3f);
    EXPECT_TRUE(cover->isShown());
    advance(0.3f);
    EXPECT_FALSE(cover->isShown());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(touches()->delegateCount(), before);
    director()->tap(Vec2(100, 100));
    frame();
    EXPECT_EQ(ground->touches, 1);

    // Shown again so that there is a registration for the removal to drop.
    cover->show(true);
    cover->removeFromParent();  // leaving the scene lets go of the touches
    EXPECT_FALSE(touches()->isRegistered(cover));
}

TEST_F(DormantWidgetsTest, SceneCommonHasItsLayersAndAHiddenCover) {
    RefPtr<SceneCommon> common = SceneCommon::create();
    // Tag and getter must lead to the same node, since callers may look a layer up either way.
    EXPECT_EQ(common->getChildByTag(SceneCommon::kContentTag), common->getContentLayer());
    EXPECT_EQ(common->getContentLayer()->getZOrder(), 1);
    EXPECT_EQ(common->getChildByTag(SceneCommon::kGuiTag), common->getGuiLayer());
    EXPECT_EQ(common->getChildByTag(SceneCommon::kTopTag), common->getTopLayer());
    EXPECT_FALSE(common->getLoadingCover()->isVisible());
    Node* view = Node::create();
    common->getGuiLayer()->addChild(view, 0, 42);
    EXPECT_EQ(common->getViewInGuiLayer(42), view);
    EXPECT_EQ(common->getViewInGuiLayer(43), nullptr);
    common->showLoading(true);
    EXPECT_TRUE(common->getLoadingCover()->isShown());
}

TEST_F(DormantWidgetsTest, ShakeStaysWithinItsStrengthAndStopsWhereItStarted) {
    // A fixed seed makes the offsets repeat, so the check that the node has moved cannot fail by
    // chance.
    eng::random().seed(7);
    Node* node = Node::create();
    node->setPosition(Vec2(300, 200));
    scene->addChild(node);
    // The two strengths limit the axes separately: up to 6 units in x and up to 3 in y.
    Action* shake = node->runAction(CShake::actionWithDuration(1.0f, 6, 3));
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_LE(std::fabs(node->getPositionX() - 300), 6.0f);
        EXPECT_LE(std::fabs(node->getPositionY() - 200), 3.0f);
    }
    EXPECT_NE(node->getPosition(), Vec2(300, 200));
    node->stopAction(shake);  // stopped early
    // The tolerance allows for rounding, as offsets may have been added and taken away many times.
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200, 1e-3);

    // Begins where the first shake left the node, so an offset that was not undone would show in
    // the checks below.
    node->runAction(CShake::actionWithDuration(0.2f, 4));
    advance(0.5f);  // runs out
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
}

TEST_F(DormantWidgetsTest, SlideDownTipTimesItsStayByPasses) {
    struct Row {
        const char* name;
        std::string text;
        int times;  // 0: the plain form
        int passes;
        bool marquee;
    };
    const std::vector<Row> rows = {
        {"short", "Hello", 0, 1, false},
        {"long, plain", std::string(100, 'x'), 0, 1, true},
        {"long, five times", std::string(100, 'x'), 5, 3, true},
        {"long, once", std::string(100, 'x'), 1, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Zero selects the overload without a count, which also leaves out the extra 1.2 seconds
        // of stay checked below.
        if (row.times)
            SlideDownTip::showMessage(row.text, row.times);
        else
            SlideDownTip::showMessage(row.text);
        // The tip is wrapped in an overlay. Exactly one may exist, so this also shows that the
        // previous row has cleaned up.
        std::vector<EffectUtil*> overlays = all<EffectUtil>();
        ASSERT_EQ(overlays.size(), 1u);
        auto* tip = dynamic_cast<SlideDownTip*>(overlays[0]->getEffectNode());
        ASSERT_NE(tip, nullptr);
        const float textWidth = findAllOfType<LabelUtil>(tip).at(0)->getContentSize().width;
        EXPECT_EQ(tip->getPasses(), row.passes);
        if (row.marquee) {
            // Long text scrolls inside a strip of fixed width, 1280 - 400 = 880, while a short one
            // gets a strip fitted to it.
            EXPECT_EQ(tip->getContentSize().width, 1280 - 400);
            // The time is cut down to whole seconds: a text 900 wide would give 930 / 100 = 9.3,
            // so 9 seconds.
            EXPECT_FLOAT_EQ(tip->getPassSeconds(), float(int((textWidth + 30) / 100)));
        } else {
            EXPECT_EQ(tip->getContentSize().width, textWidth + 40);
            EXPECT_FLOAT_EQ(tip->getPassSeconds(), 3);
        }
        // One pass more than the stated number is counted. The short text has one pass of 3
        // seconds, so it stays for (1 + 1) * 3 = 6.
        const float stay = float(row.passes + 1) * tip->getPassSeconds() + (row.times ? 1.2f : 0);
        EXPECT_FLOAT_EQ(tip->getStaySeconds(), stay);
        EXPECT_EQ(tip->getPosition(), Vec2(640, 720));
        advance(0.5f);
        EXPECT_NEAR(tip->getPositionY(), 720 - 61, 0.5);
        // With the half second above, this covers the stay and leaves 1.1 seconds for the tip to
        // slide in and out.
        advance(stay + 0.6f);
        EXPECT_TRUE(all<EffectUtil>().empty());
    }
}

TEST_F(DormantWidgetsTest, ScrollBarThumbFollowsTheViewShare) {
    testsupport::LogCapture quiet;  // nothing uses the bar's pictures, so no set has them
    struct Row {
        float view, content, thumb;
    };
    // The thumb takes the same share of the bar as the view has of the content: 400 * 400 / 800 =
    // 200. Content that fits gives a full bar. For 8000 the share would be 20, so the minimum of
    // 50 applies.
    for (const Row& row :
         std::vector<Row>{{400, 800, 200}, {400, 400, 400}, {400, 100, 400}, {400, 8000, 50}}) {
        ScrollView* table = ScrollView::create(Size(row.view, 100));
        table->setContentSize(Size(row.content, 100));
        TableScrollBar* bar = TableScrollBar::create("util/bar_l.png", "util/bar_m.png", "util/bar_r.png");
        bar->setTableView(table);
        EXPECT_FLOAT_EQ(bar->getThumbWidth(), row.thumb) << row.content;
    }
}

TEST_F(DormantWidgetsTest, TestGuiShowsTheFirstPageOfItsBoards) {
    TestGui* gui = TestGui::create();
    scene->addChild(gui);
    advance(0.3f);
    PageView* pages = gui->getPageView();
    EXPECT_EQ(pages->getLastPage(), 24);
    EXPECT_EQ(pages->getCurrentPage(), 0);
    ASSERT_NE(pages->cellAtIndex(0), nullptr);
    // Cell 3 is still on the first page, and its label is its own index.
    EXPECT_EQ(findAllOfType<LabelUtil>(pages->cellAtIndex(3)).at(0)->getString(), "3");
}

TEST_F(DormantWidgetsTest, FileChecksGoThroughTheSearchPaths) {
    EXPECT_FALSE(FileUtil::existFileData("no/such/file.png"));
    EXPECT_FALSE(FileUtil::existAbsoluteFileData("/no/such/file"));
    EXPECT_FALSE(FileUtil::existAbsoluteFileData("relative/path"));
    // A file known to exist, so the check cannot pass by answering false to everything.
    EXPECT_TRUE(FileUtil::existAbsoluteFileData(std::string(TEST_SOURCE_DIR) + "/CMakeLists.txt"));
}

}  // namespace
