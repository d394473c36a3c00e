/*
 * Plays one four-player hand far enough to save two pictures, first the peek layer with three
 * covers off and then the result rows of all four seats. The hand comes in as packets, and the
 * clock is advanced before each save so that timed steps have run.
 */
#include <gtest/gtest.h>

#include "games/daudit/DauDitShowNumLayer.h"
#include "games/daudit/table/DauDitTableSupport.h"
#include "support/ScreenShots.h"

namespace daudit_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class DauDitScreensTest : public testsupport::OffscreenTest<DauDitTableTest> {};

TEST_F(DauDitScreensTest, PeekAndResults) {
    sitFour(3);
    deliver(startBody(3, 12, {true, true, true, true, false, false, false}, {-1000, -2000, -1500, -4000}));
    advance(2.2f);
    deliver(Body(3323).shortv(2));
    Body own(3304);
    deliver(shorts(own, {3, 1, 4, 1, 5, 9, 2}));
    advance(0.6f);
    view()->getShowNumLayer()->onBtnShowLeftClicked(nullptr);
    view()->getShowNumLayer()->onBtnShowLeftClicked(nullptr);
    view()->getShowNumLayer()->onBtnShowRightClicked(nullptr);
    ASSERT_TRUE(view()->getShowNumLayer()->isVisible());
    save("daudit_peek.png");

    view()->getShowNumLayer()->onBtnShowCardClicked(nullptr);
    // Each total is the sum of its row, such as 3+1+4+1+5+9+2 = 25 for chair 0, and the outcomes
    // 0, 1 and 2 all occur.
    deliver(showNumBody({{0, {3, 1, 4, 1, 5, 9, 2}, 25, 1, {0, 2}, {1}},
                         {1, {7, 7, 0, 2, 8, 1, 6}, 31, 0, {}, {3}},
                         {2, {5, 5, 5, 1, 2, 3, 4}, 25, 2, {6}, {}},
                         {3, {9, 0, 9, 0, 9, 0, 9}, 36, 1, {1}, {0}}},
                        false, 4500));
    advance(0.6f);
    save("daudit_results.png");
}

}  // namespace
}  // namespace daudit_test
