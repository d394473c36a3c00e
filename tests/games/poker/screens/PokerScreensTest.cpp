/*
 * Plays one scripted hand by delivering message bodies to the table and moving its clock by hand,
 * saving a picture at the buy-in, the player's turn, the pots and the showdown. Each step builds
 * on the table state left by the earlier ones, so the order of messages and advances matters. The
 * test body makes no assertions.
 */
#include <gtest/gtest.h>

#include "com/security/model/ModuleSettings.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/poker/PokerBetRuler.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerControlAction.h"
#include "games/poker/table/PokerTableSupport.h"
#include "support/ScreenShots.h"

namespace poker_test {
namespace {

// The table's main moments drawn off-screen to PNGs under the build folder's screens/.
class PokerScreensTest : public testsupport::OffscreenTest<PokerTableTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (!renderer) return;
        // Set before the sheets load, so that the key is in place for the textures they bring in.
        eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
        for (const char* sheet : {"quorbelingame0", "quorbelingame1", "quorbelingame5"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
};

TEST_F(PokerScreensTest, BuyInTurnPotsAndShowdown) {
    joinThree();
    deliver(offerBody(3023, 2000, 100000, 40000, 1, 0));
    advance(0.2f);
    save("poker_buyin.png");
    // Goes through all the open buy-in popups, and does nothing if there are none.
    for (auto* popup : eng::findAllOfType<PokerBuyChipPopup>(director()->getRunningScene()))
        popup->onClickBtnHuy(nullptr);

    // Ace and king of hearts for Me; the dealer in chair 2, blinds in chairs 0 and 1.
    deliver(startBody({3, 51}, 2, 0, 1, 100, 200, {true, true, true}));
    advance(3.6f);
    deliver(actionBody(2, 3, 200));
    deliver(turnBody(0, 15, 100, 300, {1, 0, 0, 1, 0, 0, 1, 1}, -1, 20000));
    // Brings up the bet ruler, which the picture shows and the confirmation after it needs.
    view()->getActionBar()->onClickAction(view()->getActionBar()->getOwnButton(6));
    advance(0.5f);
    save("poker_turn.png");

    view()->getActionBar()->getRuler()->onConfirm(nullptr);
    deliver(actionBody(0, 3, 500));
    deliver(actionBody(1, 2, 400));
    deliver(potBody(1500));
    deliver(streetBody(2, {0, 44, 20}));
    advance(1.6f);
    deliver(actionBody(1, 4, 0));
    deliver(turnBody(0, 15, 0, 200, {1, 0, 1, 0, 0, 1, 0, 1}, -1, 19500));
    advance(0.5f);
    save("poker_pots.png");

    deliver(streetBody(3, {33}));
    deliver(streetBody(4, {9}));
    advance(0.6f);
    // The best five mix both hole cards, 3 and 51, with 0, 44 and 33 from the board: a pair of
    // aces with king, queen and nine as kickers. The 21000 is the 19500 from the last turn plus
    // the pot of 1500.
    const std::vector<Pot> pots = {{1, 1500, 0, {{0, 1500, 21000, {3, 0, 51, 44, 33}}}, {51, 44, 33}}};
    // The board is repeated whole, in the order its streets were dealt.
    deliver(
        summaryBody(1500, 2, pots, {{1, 17, 26}, {2, 28, 29}}, {0, 44, 20, 33, 9}, {21000, 19600, 19800}));
    advance(0.7f);
    save("poker_showdown.png");
}

}  // namespace
}  // namespace poker_test
