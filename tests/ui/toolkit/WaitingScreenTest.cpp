/*
 * Drives the waiting cover through its static start and stop calls and checks what the player
 * would notice: blocked touches, a turning spinner and a message once the time-out has passed. A
 * touch counter lies below the cover, so a tap that gets through shows up as a number. The cover
 * and its touch flag are static state shared between tests, so the teardown stops it. Touch is
 * released at once on a stop, but removal needs a frame, so the order of taps and frames matters
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "com/security/model/ConfigLoader.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

using namespace eng;

namespace {

using toolkit_test::Ground;

class OkCounter : public Ref {
public:
    void onOk(Ref*) { ++oks; }
    int oks = 0;
};

class WaitingScreenTest : public toolkit_test::ToolkitTest {
protected:
    // The base set-up has to run first, because the ground is added to the scene it provides.
    void SetUp() override {
        ToolkitTest::SetUp();
        ground = Ground::addTo(scene.get());
    }
    // A test may end with the cover still up; without this stop its static touch flag would carry
    // over into the next test.
    void TearDown() override {
        WaitingScreen::stopWaitingScreen();
        ToolkitTest::TearDown();
    }
    // Having an instance does not mean that it is on screen, so the parent is compared with this
    // test's scene.
    bool coverShown() const {
        WaitingScreen* cover = WaitingScreen::getInstance();
        return cover && cover->getParent() == scene.get();
    }
    std::vector<DialogUtil*> dialogs() const { return all<DialogUtil>(); }
    void tapCorner() {
        director()->tap(Vec2(5, 5));
        frame();
    }

    Ground* ground = nullptr;
};

TEST_F(WaitingScreenTest, StopWithoutAStartDoesNothing) {
    WaitingScreen::stopWaitingScreen();
    frame();
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    tapCorner();
    EXPECT_EQ(ground->touches, 1);
}

TEST_F(WaitingScreenTest, CoverBlocksTouchesUntilStopped) {
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_TRUE(coverShown());
    WaitingScreen* cover = WaitingScreen::getInstance();
    EXPECT_EQ(cover->getZOrder(), WaitingScreen::kZOrder);
    EXPECT_EQ(cover->getTouchPriority(), WaitingScreen::kTouchPriority);
    advance(1);
    EXPECT_NEAR(cover->getSpinner()->getRotation(), 180, 2);  // a turn every 2 s
    tapCorner();
    EXPECT_EQ(ground->touches, 0);

    WaitingScreen::stopWaitingScreen();
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    // Touch is off at once; the cover leaves in its next drawing pass.
    EXPECT_TRUE(coverShown());
    // The removal is only marked here. The next tap meets a cover that is still in the scene,
    // which proves that touch does not wait for the removal.
    EXPECT_TRUE(cover->isRemovePending());
    tapCorner();
    EXPECT_EQ(ground->touches, 1);
    EXPECT_FALSE(coverShown());
    // The cover is read after it has left the scene, so this relies on the instance outliving its
    // stay there.
    EXPECT_FALSE(cover->isRemovePending());
}

TEST_F(WaitingScreenTest, ZeroNeverTimesOut) {
    WaitingScreen::startWaitingScreen(0);
    // Two minutes is far beyond the longest time-out used in these tests, 32 seconds.
    advance(120);
    EXPECT_TRUE(coverShown());
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(WaitingScreenTest, TimeOutStopsTheCoverAndShowsTheMessage) {
    struct Row {
        std::vector<std::pair<float, int>> starts;  // (seconds into the test, time-out)
        // A negative value means that no message is expected.
        float firesAt;
    };
    // In the last row the starts at 8 and 16 seconds each come before the previous 10 seconds are
    // over, and the final 0 switches the time-out off.
    const Row rows[] = {
        {{{0, WaitingScreen::kSocketTimeOut}}, 10},
        {{{0, WaitingScreen::kPortalTimeOut}}, 32},
        // A start while the cover is up restarts the time-out from the new value.
        {{{0, 32}, {5, 10}}, 15},
        {{{0, 10}, {8, 10}, {16, 0}}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.firesAt);
        float now = 0;
        for (const auto& start : r.starts) {
            // Start times count from the beginning of the row, so only the difference is advanced:
            // for starts at 0 and 5 that is 0, then 5.
            advance(start.first - now);
            now = start.first;
            WaitingScreen::startWaitingScreen(start.second);
        }
        if (r.firesAt < 0) {
            advance(60);
            EXPECT_TRUE(coverShown());
            EXPECT_TRUE(dialogs().empty());
        } else {
            // The deadline is tested from both sides. With a start at 5 and a message due at 15,
            // this advances 9.9 seconds to 14.9, and the next step reaches 15.1.
            advance(r.firesAt - now - 0.1f);
            EXPECT_TRUE(coverShown());
            EXPECT_TRUE(dialogs().empty());
            advance(0.2f);
            EXPECT_FALSE(coverShown());
            EXPECT_FALSE(WaitingScreen::isDisableTouch);
            ASSERT_EQ(dialogs().size(), 1u);
            EXPECT_EQ(dialogs()[0]->getText(), ConfigLoader::getInstance()->CFS("c_m120"));
            // An open dialog would be counted again in the next row.
            dialogs()[0]->close();
        }
        WaitingScreen::stopWaitingScreen();
        frame();
    }
}

TEST_F(WaitingScreenTest, StopBeforeTheTimeOutShowsNothing) {
    WaitingScreen::startWaitingScreen(10);
    advance(9);
    WaitingScreen::stopWaitingScreen();
    advance(5);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(coverShown());
}

TEST_F(WaitingScreenTest, OneStopEndsAnyNumberOfStarts) {
    WaitingScreen::startWaitingScreen(0);
    WaitingScreen::startWaitingScreen(10);
    WaitingScreen::startWaitingScreen(32);
    frame();
    EXPECT_EQ(all<WaitingScreen>().size(), 1u);
    WaitingScreen::stopWaitingScreen();
    frame();
    EXPECT_FALSE(coverShown());
    // Long enough to pass the 32 seconds of the last start, so a time-out that survived the stop
    // would show its message.
    advance(40);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(WaitingScreenTest, StartAfterAStopInTheSameFrameKeepsTheCover) {
    WaitingScreen::startWaitingScreen(0);
    frame();
    WaitingScreen::stopWaitingScreen();
    // The stop has left a removal pending; this start must cancel it, or the next frame would take
    // the new cover away.
    WaitingScreen::startWaitingScreen(10);
    frame();
    EXPECT_TRUE(coverShown());
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    tapCorner();
    EXPECT_EQ(ground->touches, 0);
}

TEST_F(WaitingScreenTest, DialogButtonsStayUsableOverTheCover) {
    RefPtr<OkCounter> target(new OkCounter());
    // The object is born with one reference and the pointer adds its own, so this leaves the
    // pointer as the only owner.
    target->release();
    WaitingScreen::startWaitingScreen(0);
    DialogUtil::showMessageDialog("Over the cover", target.get(), menu_selector(OkCounter::onOk));
    frame();
    ASSERT_EQ(dialogs().size(), 1u);
    tapCorner();
    EXPECT_EQ(ground->touches, 0);
    director()->tapNode(dialogs()[0]->getMenu()->getChildren().at(0));
    frame();
    EXPECT_EQ(target->oks, 1);
    EXPECT_TRUE(dialogs().empty());
    tapCorner();
    EXPECT_EQ(ground->touches, 0);  // the cover still blocks the screen
}

}  // namespace
