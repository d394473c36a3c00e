#include <gtest/gtest.h>

#include "com/security/model/UserVO.h"
#include "games/sam/SamDeclareLayer.h"
#include "games/sam/table/SAMTableSupport.h"
#include "games/table/frame/SeatedScreensTest.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "support/ScreenShots.h"

using namespace eng;

namespace sam_test {
namespace {

// The Sam table's main moments drawn off-screen to PNGs under the build folder's screens/.
class SAMScreensTest : public table_test::SeatedScreensTest<SAMTableTest> {
protected:
    SamDeclareLayer* prompt() const { return view()->getDeclareLayer(); }
};

TEST_F(SAMScreensTest, DeclarationPlayPenaltyAndResults) {
    deliver(joinBody(0, {1, 1, 1, 1}, {{11, "Lan"}, {12, "Binh"}, {13, "Chi"}, {14, "Dung"}}, 11));
    deliver(Body(3014).shortv(0).byte(0).boolean(false).intv(20).boolean(false).boolean(false));
    advance(0.6f);
    // 3S 4S 5C 6D 7S 9H JS QC AH 2S
    deliver(Body(3020).byte(0).byteList({0, 4, 9, 14, 16, 27, 32, 37, 47, 48}));
    deliver(Body(3035).byte(10));
    advance(1.2f);
    ASSERT_TRUE(prompt()->isVisible());
    save("sam_declare.png");

    // Chi and I decline; Binh leads and Chi answers.
    prompt()->onCancelBtnClick(nullptr);
    deliver(Body(3036).byte(0));
    deliver(Body(3036).byte(2));
    deliver(Body(3018).byte(1).byte(20).boolean(true));
    deliver(Body(3021).byte(0).byte(0).byteList({1, 5, 10}).intv(1));
    deliver(Body(3018).byte(2).byte(20).boolean(false));
    deliver(Body(3021).byte(0).byte(0).byteList({18, 22, 26}).intv(2));
    advance(0.5f);
    save("sam_play.png");

    // Chi goes out; Dung shows what is left with the 2s and the four of a kind picked out.
    deliver(Body(3021).byte(0).byte(0).byteList({35, 39, 43, 45, 51, 11, 15}).intv(2));
    deliver(Body(3028).intv(3).intv(7).byteList({49, 50, 28, 29, 30, 31, 33}));
    advance(0.5f);
    save("sam_penalty.png");

    deliver(Body(3028).intv(1).intv(7).byteList({2, 6, 13, 17, 21, 25, 34}));
    Body result(3016);
    result.shortv(4).longv(-900).longv(-700).longv(2800).longv(-1200).byteList({2, 2, 1, 2}).shortv(0);
    deliver(result);
    advance(1.2f);
    save("sam_results.png");
}

}  // namespace
}  // namespace sam_test
