/*
 * Runs the client's table against an in-process dev server over a real socket. stepUntil keeps the
 * client going until a condition holds, advanceTables moves the server's table clock on, and the
 * checks compare what the view shows with the server's own table state. Both tests share
 * loginAndJoin and firstTurn; one then finishes the hand and quits, the other loses its connection
 * and comes back. The helpers use ASSERT, which only leaves the helper itself, so the tests wrap
 * them in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengCard.h"
#include "games/lieng/LiengController.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/lieng/LiengDeck.h"
#include "games/lieng/LiengGameView.h"
#include "games/lieng/LiengToPopup.h"
#include "games/lieng/MakeToSlider.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/DialogUtil.h"
#include "ui/EngineScreenPort.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

constexpr int16_t kAction = 3019;

// Builds the payload of an action as two big-endian 32-bit integers. Only the lowest byte of each
// is filled, so both arguments must lie in 0 to 255: action(3, 4) gives 0 0 0 3 0 0 0 4. The type
// is 1 for a fold, 2 for a follow and 3 for a raise, and the value picks the raise step.
std::vector<uint8_t> action(int type, int value) {
    return {0, 0, 0, static_cast<uint8_t>(type), 0, 0, 0, static_cast<uint8_t>(value)};
}

// Logs in to the dev game server over loopback, joins a Lieng table at the first bet level and
// plays a seeded hand with touches on the turn buttons and the raise popup. Two bots raise on
// their first two turns, so the player acts three times: a raise, a follow and a fold.
class LiengSocketTest : public testsupport::TableSocketTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The application's screens: the server's notices become dialogs on the table.
        ScreenPort::install(&screens);
        openLobby({"quorbelingame0", "quorbelingame1", "quorbelingame3"});

        devserver::TableOptions options;
        options.game = "Lieng";
        // The fixed seed deals the same hand on every run. The two delays below are tied to the
        // tests: advanceTables(2) in loginAndJoin lets the 2 second auto start pass, and
        // advanceTables(3) after the showdown lets the 3 second result pass. Change them together.
        options.lieng.seed = 7;
        options.lieng.bots = 2;
        options.lieng.botSeconds = 0;
        options.lieng.autoStartSeconds = 2;
        options.lieng.resultSeconds = 3;
        options.lieng.botRaises = 2;
        // Enough for the ante and a few raises, not for a raise of twenty times the bet.
        options.lieng.client = devserver::RoomPlayer{1001, "DevPlayer", "", 1500, 3};
        server.openTables(options);
        ASSERT_TRUE(server.start());
    }
    devserver::DevServer& devServer() override { return server; }
    // The installed port is a member of this fixture, so it is uninstalled here before the member
    // goes away.
    void closeServers() override {
        ScreenPort::install(nullptr);
        server.stop();
    }

    // Hides the base class's connect, hence the qualified call. The rejoin test calls it a second
    // time, with a new listener for the new connection.
    void connect() { TableSocketTest::connect("Lieng", new SocketListenerLieng()); }

    // Null while no Lieng table is running. Tests that cross a drop or a quit must ask again
    // instead of keeping an old pointer.
    static LiengGameView* view() { return runningView<LiengGameView>(); }
    // Returns a copy, so a stored state stays as it was while the server plays on.
    devserver::LiengTableState room() const { return server.tableState("dev-token").lieng; }
    static void press(MenuItemSprite* button) {
        Director::getInstance()->tapNode(button);
        settle(0.1f);
    }

    // My turn on the server, and the screen has caught up with it.
    bool waitForMyTurn() {
        // The server may already be at my turn while the packets of the bots' bets are still on
        // their way. Requiring the same pot on both sides and a visible FOLLOW button keeps the
        // test from pressing too early. The null check comes first because this also runs right
        // after a reconnect, before any table is up.
        return stepUntil([&] {
            LiengGameView* v = view();
            const devserver::LiengTableState t = room();
            return v && t.turnChair == t.myChair && v->getPot() == t.pot &&
                   v->getButton(LiengGameView::FOLLOW)->isVisible();
        });
    }

    void sendsAction(MenuItemSprite* button, const std::vector<uint8_t>& payload) {
        // Counted before the press, so that an earlier action cannot satisfy the wait: with one
        // action already received, the wait is for the second, and the last frame is then the one
        // this press sent.
        const size_t before = server.countReceived(kAction);
        press(button);
        ASSERT_TRUE(server.waitForCommand(kAction, before + 1));
        EXPECT_EQ(framesOf(kAction).back(), payload);
    }

    void loginAndJoin() {
        connect();
        // The join is sent only once the lobby has its configuration.
        ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
        sendJoin();
        ASSERT_TRUE(
            stepUntil([] { return view() != nullptr && view()->getCountDown()->getParent() != nullptr; }));
        for (int chair = 0; chair < 3; ++chair)
            EXPECT_TRUE(view()->getDeckByChair(chair)->isVisible()) << chair;
        server.advanceTables(2);
        ASSERT_TRUE(waitForMyTurn());
        ASSERT_EQ(view()->getDeckByChair(0)->getCards().size(), 3u);
        // Leaves the deal time to finish before the cards are checked for lying face up.
        settle(2.5f);
        const std::vector<devserver::LiengDevCard> mine = room().myCards;
        ASSERT_EQ(mine.size(), 3u);
        for (size_t i = 0; i < mine.size(); ++i) {
            const LiengCard* card = view()->getDeckByChair(0)->getCards()[i].get();
            EXPECT_TRUE(card->isFaceShown());
            // The client's card id corresponds to the server's rank.
            EXPECT_EQ(card->getLiengCardLogic().id, mine[i].rank);
            EXPECT_EQ(card->getLiengCardLogic().suit, mine[i].suit);
        }
    }

    // The refused raise of twenty times the bet, then a raise of twice the bet through the popup.
    void firstTurn() {
        LiengGameView* v = view();
        // The value is the zero-based raise step: 4 stands for twenty times the bet here, and the
        // popup's second stop sends 1 for twice the bet below.
        sendsAction(v->getButton(LiengGameView::RAISE_X20), action(3, 4));
        // The expected text is looked up by its key, so the test does not depend on the wording.
        const std::string why = ConfigLoader::getInstance()->CFS("c_m1022");
        ASSERT_TRUE(
            stepUntil([&] { return !findByText(Director::getInstance()->getRunningScene(), why).empty(); }));
        // A refused raise must not pass the turn on, or the popup raise below could not be made.
        EXPECT_EQ(room().turnChair, 0) << "still my turn";
        EXPECT_TRUE(v->getButton(LiengGameView::RAISE)->isVisible());
        // The dialog's button takes it away.
        auto dialogs = findAllOfType<DialogUtil>(Director::getInstance()->getRunningScene());
        ASSERT_EQ(dialogs.size(), 1u);
        Director::getInstance()->tapNode(dialogs[0]->getMenu()->getChildren().front());
        settle(0.2f);
        EXPECT_TRUE(findAllOfType<DialogUtil>(Director::getInstance()->getRunningScene()).empty());

        press(v->getButton(LiengGameView::RAISE));
        auto popups = findAllOfType<LiengToPopup>(Director::getInstance()->getRunningScene());
        ASSERT_EQ(popups.size(), 1u);
        MakeToSlider* slider = popups[0]->getSlider();
        // A touch on the track a little past the second stop snaps to it.
        const Vec2 at = slider->convertToWorldSpace(slider->locationForValue(1.3));
        Director::getInstance()->tap(at);
        settle(0.1f);
        EXPECT_EQ(popups[0]->getStop(), 1);
        sendsAction(popups[0]->getConfirmButton(), action(3, 1));
    }

    EngineScreenPort screens;
    devserver::DevServer server;
};

// Covers the path to the end of the hand: follow, fold, showdown, payout, clearing of the table
// and leaving by the quit button.
TEST_F(LiengSocketTest, PlaysAWholeSeededHandAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    ASSERT_NO_FATAL_FAILURE(firstTurn());
    ASSERT_TRUE(waitForMyTurn());
    EXPECT_EQ(view()->getDeckByChair(1)->getStateImage()->isVisible(), false) << "a raise shows no image";
    sendsAction(view()->getButton(LiengGameView::FOLLOW), action(2, 0));
    ASSERT_TRUE(waitForMyTurn());
    sendsAction(view()->getButton(LiengGameView::FOLD), action(1, 0));

    // The showdown between the bots and the money after it.
    ASSERT_TRUE(stepUntil([&] { return room().phase == 2 && view()->getPot() == 0; }));
    settle(1.0f);
    const devserver::LiengTableState t = room();
    ASSERT_GE(t.winner, 1);
    LiengGameView* v = view();
    EXPECT_TRUE(v->getDeckByChair(0)->getStateImage()->isVisible()) << "my fold shows";
    for (const auto& card : v->getDeckByChair(t.winner)->getCards()) EXPECT_TRUE(card->isFaceShown());
    for (int chair = 0; chair < 3; ++chair)
        EXPECT_EQ(v->getDeckByChair(chair)->getProfile()->getShownMoney(), t.gold[static_cast<size_t>(chair)])
            << chair;
    EXPECT_EQ(t.gold[0], 1000);

    // Lets the result time run out on the server, after which the client leaves the hand and
    // clears my cards.
    server.advanceTables(3);
    ASSERT_TRUE(stepUntil([] { return !view()->getController()->isPlaying(); }));
    EXPECT_TRUE(view()->getDeckByChair(0)->getCards().empty());
    press(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server.waitForCommand(3008));
    // Leaving has to reach the lobby and take the table's scene down; the static controller
    // pointer must be cleared with it, and the scene stack is back to two.
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerLieng::gameController, nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 2);
}

// Cuts the connection at my second turn, when the pot already holds bets, and checks that the new
// connection brings back cards, bets and turn.
TEST_F(LiengSocketTest, DropMidHandAndRejoinRestoresTheTable) {
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    ASSERT_NO_FATAL_FAILURE(firstTurn());
    ASSERT_TRUE(waitForMyTurn());
    server.run("drop");
    ASSERT_TRUE(stepUntil([] { return view() == nullptr; }));
    EXPECT_EQ(SocketListenerLieng::gameController, nullptr);

    // No join is sent this time: connecting again is enough for the server to put the player back
    // at the table.
    connect();
    ASSERT_TRUE(waitForMyTurn());
    LiengGameView* v = view();
    const devserver::LiengTableState t = room();
    const auto& cards = v->getDeckByChair(0)->getCards();
    ASSERT_EQ(cards.size(), 3u);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getLiengCardLogic().id, t.myCards[i].rank);
        EXPECT_TRUE(cards[i]->isFaceShown());
    }
    // The restore must not turn over a bot's cards before the showdown.
    for (const auto& card : v->getDeckByChair(1)->getCards()) EXPECT_FALSE(card->isFaceShown());
    for (int chair = 0; chair < 3; ++chair)
        EXPECT_EQ(v->getDeckByChair(chair)->getBet(), t.put[static_cast<size_t>(chair)]) << chair;
    EXPECT_TRUE(server.waitForCommand(3107));
    // The first 3002 came from the original join, so the second one belongs to the restore.
    EXPECT_TRUE(server.waitForCommand(3002, 2)) << "each join ends by asking for the chat history";

    // The restored hand must also be playable, so it is taken on to the showdown.
    sendsAction(v->getButton(LiengGameView::FOLLOW), action(2, 0));
    ASSERT_TRUE(waitForMyTurn());
    sendsAction(view()->getButton(LiengGameView::FOLD), action(1, 0));
    ASSERT_TRUE(stepUntil([&] { return room().phase == 2 && view()->getPot() == 0; }));
}

}  // namespace
