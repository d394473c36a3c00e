/*
 * Plays one hand on an off-screen table by delivering hand-built server packets, from the join
 * through the deal, the bets and the raise popup to the showdown. Each packet builds on the state
 * left by the ones before it, so their order matters to every later picture. The only check is
 * that tapping RAISE opens exactly one popup; the five PNGs are there to be looked at, not
 * compared.
 */
#include <gtest/gtest.h>

#include "com/security/model/UserVO.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengToPopup.h"
#include "games/lieng/MakeToSlider.h"
#include "games/lieng/table/LiengTableSupport.h"
#include "games/table/frame/SeatedScreensTest.h"
#include "support/ScreenShots.h"

using namespace eng;

namespace lieng_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class LiengScreensTest : public table_test::SeatedScreensTest<LiengTableTest> {};

TEST_F(LiengScreensTest, DealRaiseAndShowdown) {
    deliver(joinBody(
        0, {1, 1, 1, 0, 1, 0},
        {{11, "Lan", 50000}, {12, "Binh", 80000}, {13, "Chi", 90000}, {-1, ""}, {14, "Dung", 70000}}, 11));
    deliver(Body(3012).boolean(false).intv(5).intv(0));
    advance(1.0f);
    save("lieng_waiting.png");

    Body start(3014);
    cards(start, {{1, 1}, {13, 3}, {12, 4}});
    start.longv(1000).intv(0).intv(0);
    // One playing flag per chair: chairs 3 and 5 are false because the join left those seats
    // empty.
    start.shortv(6).boolean(true).boolean(true).boolean(true).boolean(false).boolean(true).boolean(false);
    deliver(start);
    advance(1.7f);
    save("lieng_deal.png");
    advance(1.0f);

    deliver(Body(3019).intv(1).intv(3).longv(2000));
    deliver(Body(3019).intv(2).intv(2).longv(2000));
    deliver(Body(3024).intv(0).intv(20).shortv(4).intv(1).intv(1).intv(1).intv(1));
    advance(0.6f);
    save("lieng_turn.png");

    director()->tapNode(view()->getButton(LiengGameView::RAISE));
    frame();
    auto popups = findAllOfType<LiengToPopup>(director()->getRunningScene());
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->getSlider()->setValue(2);
    advance(0.3f);
    save("lieng_raise.png");
    director()->tapNode(popups[0]->getConfirmButton());
    frame();
    // The test plays the server here, so the raise just confirmed for chair 0 has to be delivered
    // by hand.
    deliver(Body(3019).intv(0).intv(3).longv(6000));
    deliver(Body(3019).intv(4).intv(1).longv(0));
    deliver(Body(3019).intv(1).intv(2).longv(4000));
    deliver(Body(3019).intv(2).intv(2).longv(4000));
    advance(0.6f);

    Body ends(3028);
    // Three hands follow, each led by its chair; chair 4 folded with action 1, so it shows none.
    ends.shortv(3).intv(0);
    cards(ends, {{1, 1}, {13, 3}, {12, 4}});
    ends.intv(1);
    cards(ends, {{7, 2}, {8, 2}, {9, 2}});
    ends.intv(2);
    cards(ends, {{5, 3}, {5, 4}, {5, 1}});
    deliver(ends);
    deliver(Body(3023).intv(2).shortv(4).intv(0).intv(1).intv(1).intv(2).intv(2).intv(3).intv(4).intv(0));
    Body total(3021);
    total.shortv(6).longv(42000).longv(73000).longv(113000).longv(0).longv(69000).longv(0);
    deliver(total);
    advance(0.8f);
    save("lieng_showdown.png");
}

}  // namespace
}  // namespace lieng_test
