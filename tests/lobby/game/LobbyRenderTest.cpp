/*
 * Draws the real lobby twice, first as the game page and then as the bet list, and saves a picture
 * of each. No pixels are compared, so the pictures are there to be looked at.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "com/security/model/BetConfigVO.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"
#include "support/ScreenShots.h"

using namespace lobbytest;

namespace {

// The game page and the bet list drawn off-screen to PNGs under the build folder's screens/.
class LobbyRenderTest : public testsupport::OffscreenTest<LobbyTest> {};

TEST_F(LobbyRenderTest, GamePageAndBetList) {
    GameListScene* lobby = GameListScene::create();
    ASSERT_NE(lobby, nullptr);
    director()->pushScene(lobby);
    director()->advance(0.5f, toolkit_test::kFrame);
    save("lobby_game_page.png");

    connection.gameId = "TienLenDL";
    // The two lists run in parallel: the seventh state, false, belongs to the bet of 100000.
    BetConfigVO::bet = {100, 500, 1000, 5000, 10000, 50000, 100000};
    BetConfigVO::status = {true, true, true, true, true, true, false};
    lobby->getLayer()->onGetConfig();
    lobby->getLayer()->getBetList()->onUpdateBet();
    director()->advance(0.5f, toolkit_test::kFrame);
    save("lobby_bet_list.png");
}

}  // namespace
