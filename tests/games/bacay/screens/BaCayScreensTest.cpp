#include <gtest/gtest.h>

#include "games/bacay/BaCayBetRuler.h"
#include "games/bacay/BaCayShowCardLayer.h"
#include "games/bacay/table/BaCayTableSupport.h"
#include "support/ScreenShots.h"

using namespace eng;

namespace bacay_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class BaCayScreensTest : public testsupport::OffscreenTest<BaCayTableTest> {};

TEST_F(BaCayScreensTest, BettingSqueezeAndResults) {
    dealFour(3);
    advance(1.0f);
    deliver(Body(3303).longv(5000).byte(1));
    deliver(Body(3302).byte(1).longv(500));
    deliver(Body(3300).intv(1).byte(2));
    advance(0.8f);
    ASSERT_TRUE(view()->getBetRuler()->isVisible());
    save("bacay_betting.png");

    deliver(Body(3303).longv(4000).byte(0));
    deliver(Body(3307).byte(2).boolean(true).byte(1));
    // 7 of hearts, queen of clubs, 3 of spades.
    deliver(Body(3304).byteList({26, 45, 8}).intv(10));
    advance(0.6f);
    ASSERT_TRUE(view()->getShowCardLayer()->isVisible());
    save("bacay_squeeze.png");

    view()->getShowCardLayer()->onBtnShowCardClicked(nullptr);
    deliver(Body(3301).byte(0).byteList({26, 45, 8}));
    deliver(Body(3301).byte(1).byteList({0, 4, 20}));
    deliver(Body(3301).byte(2).byteList({36, 37, 38}));
    deliver(Body(3301).byte(3).byteList({9, 13, 50}));
    advance(0.6f);
    deliver(resultBody(2, 1000, 3, 1000, 0, 5,
                       {{0, true, 10, 4000, 2}, {1, false, 3, 5000, 1}, {2, true, 10, 3000, 2}}));
    advance(0.5f);
    save("bacay_results.png");
}

}  // namespace
}  // namespace bacay_test

// Under AddressSanitizer the leak checker's own tracer crashes at the exit of this process (after
// the test has passed) while it stops the renderer's threads; the leak check is off here only.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
