/*
 * Plays one scripted hand by feeding server messages to the table and saves a picture at each main
 * moment. Messages must come in game order, and time is advanced before each picture so that
 * animations reach the wanted point. The only assertion in the test body concerns the touch
 * suggestion.
 */
#include <gtest/gtest.h>

#include "com/security/model/UserVO.h"
#include "games/table/frame/SeatedScreensTest.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/table/TLMNTableSupport.h"
#include "support/ScreenShots.h"

using namespace eng;

namespace tlmn_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class TLMNScreensTest : public table_test::SeatedScreensTest<TLMNTableTest> {
protected:
    void tapCard(int id) {
        TLMNHand* hand = view()->getMyHand();
        TLMNCard* card = hand->getCards()[static_cast<size_t>(hand->getCardIndexById(id))].get();
        // The offsets start from the card's centre and reach a point 15 in from its left edge and
        // 20 below its top, converted to world space for the tap. The id must be in my hand.
        Vec2 at = hand->convertToWorldSpace(card->getPosition()) +
                  Vec2(-card->getContentSize().width / 2 + 15, card->getContentSize().height / 2 - 20);
        director()->tap(at);
        frame();
        advance(0.3f);
    }
};

TEST_F(TLMNScreensTest, DealSelectionPlayChopAndResults) {
    deliver(joinBody(0, {1, 1, 1, 1}, {{11, "Lan"}, {12, "Binh"}, {13, "Chi"}, {14, "Dung"}}, 11, false));
    deliver(Body(3012).intv(5).byte(0));
    advance(1.0f);
    save("tlmn_waiting.png");

    deliver(Body(3014).shortv(0).byte(0).boolean(false).intv(20).boolean(false).boolean(false));
    advance(0.45f);
    save("tlmn_deal.png");

    // 3S 4S 4H 5C 6D 7S 7H 8D JS QC KD AH 2S
    deliver(Body(3020).byte(0).byteList({0, 4, 7, 9, 14, 16, 19, 22, 32, 37, 42, 47, 48}));
    deliver(Body(3018).byte(0).byte(20).boolean(true));
    advance(1.2f);
    // The lower card has to be touched first: 5C then 6D grows into a run, while 6D then 5C
    // completes nothing.
    tapCard(9);
    tapCard(14);
    ASSERT_EQ(view()->getMyHand()->getSelection().size(), 6u) << "the run the touch suggestion completed";
    save("tlmn_selection.png");

    // These are the six suggested cards: 3S 4H 5C 6D 7S 8D.
    deliver(Body(3021).byte(0).byte(0).byteList({0, 7, 9, 14, 16, 22}).intv(0));
    deliver(Body(3018).byte(1).byte(20).boolean(false));
    advance(0.5f);
    save("tlmn_play.png");

    // Binh passes, Chi leads a 2 in a new round, Dung cuts it with four 6s.
    deliver(Body(3022).intv(1).boolean(false));
    deliver(Body(3018).byte(2).byte(20).boolean(true));
    deliver(Body(3021).byte(0).byte(0).byteList({51}).intv(2));
    deliver(Body(3018).byte(3).byte(20).boolean(false));
    deliver(Body(3021).byte(0).byte(0).byteList({12, 13, 14, 15}).intv(3));
    // Seat 3 gains the 400 that seat 2 loses for the cut 2.
    deliver(Body(3024).longv(400).byte(3).byte(2).longv(-400));
    advance(0.9f);
    save("tlmn_chop.png");

    deliver(Body(3028).intv(1).intv(3).shortv(0).byte(48).byte(49).byte(30));
    deliver(Body(3028).intv(2).intv(2).shortv(0).byte(33).byte(34));
    Body result(3016);
    // The four amounts sum to zero: 900 against 300, 200 and 400.
    result.shortv(4).longv(900).longv(-300).longv(-200).longv(-400).byteList({1, 3, 2, 4}).shortv(0);
    deliver(result);
    advance(1.2f);
    save("tlmn_results.png");
}

}  // namespace
}  // namespace tlmn_test
