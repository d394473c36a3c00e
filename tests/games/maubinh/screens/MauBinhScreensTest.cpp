/*
 * Drives the Mau Binh table with hand-made server messages and saves a picture at three moments:
 * arranging, comparing and the final summary. The messages go through one table in sequence, so
 * each picture builds on the state left by the steps before it. Apart from the check for the
 * summary panel, the pictures are for a person to look at.
 */
#include <gtest/gtest.h>

#include "com/security/model/ConfigLoader.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/table/MauBinhTableSupport.h"
#include "support/ScreenShots.h"

using namespace eng;

namespace mb_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class MauBinhScreensTest : public testsupport::OffscreenTest<MauBinhTableTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Nothing can be drawn without a renderer, so the rest of the set-up is skipped.
        if (!renderer) return;
        // The chi names read as words.
        ConfigLoader::getInstance()->loadLookupData();
    }
};

TEST_F(MauBinhScreensTest, ArrangingComparisonAndSummary) {
    dealt(fourNinesHand());
    // A tap chooses a card and raises it.
    director()->tap(own()->convertToWorldSpace(own()->getCardLocationUnready(4) + Vec2(20, 60)));
    frame();
    advance(0.5f);
    save("maubinh_arranging.png");
    director()->tap(own()->convertToWorldSpace(own()->getCardLocationUnready(4) + Vec2(20, 60)));
    frame();

    deliver(Body(3016).byte(0));
    const std::vector<int> others[] = {plainHand(), fourNinesHand(), plainHand()};
    std::vector<int> shifted[3];
    for (int i = 0; i < 3; ++i) {
        // Three different hands from the rest of the deck.
        shifted[i] = others[i];
        // The shift is one-to-one over 0..51, so each hand keeps thirteen different cards: id 0
        // moves to 13, 26 or 39.
        for (int& id : shifted[i]) id = (id + 13 * (i + 1)) % 52;
    }
    for (int chair = 1; chair < 4; ++chair)
        deliver(Body(3028).byteList(shifted[chair - 1]).byte(0).byte(chair).byte(6));
    deliver(Body(3025).byte(1));
    for (int b = 1; b < 4; ++b) deliver(compareBody(500, 1, 0, b, b == 2 ? -1 : 1));
    deliver(compareBody(500, 1, 1, 2, -1));
    advance(1.6f);
    save("maubinh_comparison.png");

    deliver(Body(3025).byte(2));
    deliver(Body(3025).byte(3));
    deliver(Body(3025).byte(4));
    deliver(compareBody(0, 4, 0, 0, 0));
    Body scoop(3020);
    scoop.shortv(4).longv(0).longv(1500).longv(0).longv(0).intv(0);
    deliver(scoop);
    Body summary(3021);
    // The amounts add up to zero, as the winner takes what the other three lose.
    summary.shortv(4).longv(4000).longv(-2500).longv(-500).longv(-1000);
    deliver(summary);
    advance(0.4f);
    EXPECT_NE(view()->getChildByTag(BinhEffect::kEndGameTag), nullptr);
    save("maubinh_summary.png");
}

}  // namespace
}  // namespace mb_test
