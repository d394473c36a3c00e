/*
 * Delivers server packets to the Lieng client without a network and checks what comes out: the
 * calls made on a recording view, the commands sent back and the sounds played.
 * SocketListenerLieng opens the table on a join or restore, its controller keeps seats and game
 * state, and the view is told what to show. The recordings pile up, so tests clear them after
 * their setup to see only the packet under test. The recording view has to be in place before the
 * packet that opens the table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LiengTableSupport.h"
#include "com/security/model/UserVO.h"
#include "games/lieng/LiengController.h"
#include "games/lieng/LiengDeck.h"
#include "support/RecordingScreenPort.h"

namespace lieng_test {
namespace {

class LiengDispatchTest : public LiengTableTest {
protected:
    void SetUp() override {
        LiengTableTest::SetUp();
        useRecordingView();
        // The same name and id as the player the tests put in chair 0.
        UserVO::name = "Me";
        UserVO::userId = 11;
    }

    // Me in chair 0 (the owner), Binh in 1, Chi in 3.
    void joinTable(const std::vector<int>& statuses = {1, 1, 0, 1, 0, 0}) {
        // The final 11 is the owner's user id, which makes chair 0 the owner's chair.
        deliver(
            joinBody(0, statuses, {{11, "Me"}, {12, "Binh"}, {-1, ""}, {13, "Chi"}, {-1, ""}, {-1, ""}}, 11));
        ASSERT_NE(view(), nullptr);
        // Drops what the join itself recorded, so that callers see only what follows.
        calls.clear();
        sent.clear();
        sounds.clear();
    }
    LiengController* controller() const { return SocketListenerLieng::controller(); }
    // A hand start with my three cards and one playing flag per chair. Chairs 0, 1 and 3 play,
    // matching the seats of joinTable.
    static std::vector<char> start() {
        Body b(3014);
        cards(b, {{1, 1}, {13, 3}, {7, 4}});
        b.longv(100).intv(0).intv(9);
        b.shortv(6).boolean(true).boolean(true).boolean(false).boolean(true).boolean(false).boolean(false);
        return b;
    }
};

// Until a join or restore has opened a table, table commands must be dropped without building a
// scene or a controller.
TEST_F(LiengDispatchTest, GateOpensOneTableAndDropsTableCommandsBeforeIt) {
    deliver(Body(3012).boolean(false).intv(5).intv(0));
    deliver(Body(3019).intv(1).intv(2).longv(100));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(RecordingView::scenesMade, 0);
    EXPECT_EQ(SocketListenerLieng::gameController, nullptr);

    const int depth = director()->getSceneStackDepth();
    deliver(joinBody(0, {1, 1, 0, 0, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    ASSERT_NE(controller(), nullptr);

    // A second join and a restore while the table is open build nothing.
    deliver(joinBody(0, {1, 1, 0, 0, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    Restore r;
    r.statuses = {3, 3};
    r.states = {-1, -1};
    r.seats = {{11, "Me"}, {12, "Binh"}};
    r.hands = {{}, {}};
    deliver(restoreBody(r));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
}

// Packets that would open a table are applied to the one already open: seats, pot and cards change
// in place and no second scene is made.
TEST_F(LiengDispatchTest, AnOpenTableTakesASecondJoinAndARestore) {
    testsupport::RecordingScreenPort port;
    ScreenPort::install(&port);
    deliver(joinBody(0, {1, 1, 0, 0, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    ASSERT_NE(controller(), nullptr);
    port.events.clear();
    deliver(joinBody(0, {1, 1, 1, 0, 0, 0}, {{11, "Me"}, {12, "Binh"}, {13, "Chi"}}, 11));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(controller()->numPlayerSit(), 3);
    EXPECT_TRUE(view()->getDeckByChair(2)->isVisible());
    // The loading cover is taken away even though no new scene opens.
    EXPECT_EQ(port.events, testsupport::RecordingScreenPort::Events{"cover:stop"});

    Restore refused;
    refused.error = 1;
    refused.statuses = {3, 3};
    refused.states = {-1, -1};
    refused.seats = {{11, "Me"}, {12, "Binh"}};
    refused.hands = {{}, {}};
    sent.clear();
    deliver(restoreBody(refused));
    // A restore with an error code is answered with a leave, 3008, and nothing else.
    EXPECT_EQ(sentCommands(), std::vector<int>{3008});

    Restore restored = refused;
    restored.error = 0;
    // Another player's hidden cards arrive as zeros; they still count as three cards.
    restored.hands = {{{1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {0, 0}, {0, 0}}};
    restored.pot = 400;
    sent.clear();
    deliver(restoreBody(restored));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    // The restore replaces the seating, so Chi from the second join is gone.
    EXPECT_EQ(controller()->numPlayerSit(), 2);
    EXPECT_EQ(view()->getPot(), 400);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3107, 3002}));
    ScreenPort::install(nullptr);
}

TEST_F(LiengDispatchTest, JoinSetsTheStateAndAsksAViewerForTheTable) {
    struct Row {
        const char* name;
        int myChair;
        std::vector<int> statuses;
        int state;
        std::vector<int> sent;
        std::vector<std::string> expected;
    };
    // One seated player waits and two start the countdown. A viewer, with status 5 in his own
    // chair, joins a running hand: the state is OVER, and 3100 is sent ahead of the usual 3002 to
    // ask for the table.
    const Row rows[] = {
        {"alone",
         0,
         {1, 0, 0, 0, 0, 0},
         LiengController::WAITING,
         {3002},
         {"setTableInfo:1000:7", "addPlayer:0:Me", "setOwnerChair:0", "resetTableStt"}},
        {"two seated",
         0,
         {1, 1, 0, 0, 0, 0},
         LiengController::COUNT_DOWN,
         {3002},
         {"setTableInfo:1000:7", "addPlayer:0:Me", "setOwnerChair:0", "addPlayer:1:Binh", "resetTableStt"}},
        {"a viewer",
         1,
         {3, 5, 0, 0, 0, 0},
         LiengController::OVER,
         {3100, 3002},
         {"setTableInfo:1000:7", "addPlayer:0:Me", "setOwnerChair:0", "addPlayer:1:Binh", "setUserView:1",
          "resetTableStt"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a closed table, since a join into an open one makes no new scene. The
        // sheets and the recording view are set up again after the reset.
        resetModule();
        loadTableSheets();
        useRecordingView();
        calls.clear();
        sent.clear();
        deliver(joinBody(row.myChair, row.statuses, {{11, "Me"}, {12, "Binh"}}, 11));
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->getGameState(), row.state);
        EXPECT_EQ(sentCommands(), row.sent);
        EXPECT_EQ(calls, row.expected);
    }
}

TEST_F(LiengDispatchTest, CommandsReachTheViewAndBadChairsChangeNothing) {
    struct Row {
        const char* name;
        std::vector<char> packet;
        std::vector<std::string> expected;
    };
    Body ends(3028);
    // Chair 1 comes before chair 0 and chair 0 is mine, so only chair 1's hand may reach the view.
    ends.shortv(2).intv(1);
    cards(ends, {{2, 2}, {3, 2}, {4, 2}});
    ends.intv(0);
    cards(ends, {{5, 1}, {6, 1}, {7, 1}});
    Body result(3023);
    // Winner 1, then three pairs of chair and result. Chair 2 is empty at this table, so its pair
    // is left out and two calls remain.
    result.intv(1).shortv(3).intv(0).intv(2).intv(1).intv(5).intv(2).intv(1);
    // Rows with an empty expectation are packets that must leave the view alone, such as chairs
    // outside 0 to 5 or an action cut off after its first field. The summary row uses 6000000000,
    // which does not fit in 32 bits, to prove that money stays 64 bits wide on its way to the
    // view.
    const Row rows[] = {
        {"auto start for me",
         Body(3012).boolean(false).intv(5).intv(0),
         {"updateBtnStart:1", "resetTableStt", "autoStartGame:5"}},
        {"auto start for another",
         Body(3012).boolean(false).intv(5).intv(1),
         {"resetTableStt", "autoStartGame:5"}},
        {"start", start(), {"startGame:100:3"}},
        {"turn",
         Body(3024).intv(0).intv(20).shortv(4).intv(1).intv(1).intv(0).intv(1),
         {"setChangeTurn:0:20:1,1,0,1"}},
        {"turn of a chair off the table", Body(3024).intv(6).intv(20).shortv(0), {}},
        {"action", Body(3019).intv(1).intv(3).longv(200), {"playerAction:1:3:200"}},
        {"action of chair -1", Body(3019).intv(-1).intv(3).longv(200), {}},
        {"hands shown: mine is skipped", ends, {"notiEndCards:1:3", "notiEndGame"}},
        {"results in chair order", result, {"showResult:0:0:2", "showResult:1:1:5"}},
        {"summary", Body(3021).shortv(2).longv(5).longv(6000000000LL), {"summary:5,6000000000"}},
        {"leave of chair 9", Body(3008).byte(9), {}},
        {"leave: the owner's table checks its state",
         Body(3008).byte(3),
         {"playerLeaveRoom:3", "resetTableStt"}},
        {"owner", Body(3011).byte(1), {"setOwnerChair:1"}},
        {"owner 7", Body(3011).byte(7), {}},
        {"kick", Body(3010).byte(0).byte(4), {"kickGame:0:4"}},
        {"status refresh", Body(3018), {"requestSendCards", "resetTableStt"}},
        {"the server's 3100", Body(3100).byte(1).intv(2).byteList({1}).byteList({2}), {}},
        {"a short action", Body(3019).intv(1), {}},
        {"end", Body(3015), {"endGame", "resetTableStt"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        loadTableSheets();
        useRecordingView();
        joinTable();
        // The showdown packets need a hand in progress. The row's name decides this by its
        // beginning, so a row renamed away from "results" or "hands" would run without the start.
        if (std::string(row.name).rfind("results", 0) == 0 || std::string(row.name).rfind("hands", 0) == 0) {
            deliver(start());
            calls.clear();
        }
        const int owner = controller()->getOwnerChair();
        deliver(row.packet);
        EXPECT_EQ(calls, row.expected);
        // For an ignored packet the owner must stay too, which catches a bad owner chair such as 7
        // being stored.
        if (row.expected.empty()) {
            EXPECT_EQ(controller()->getOwnerChair(), owner);
        }
    }
}

// Follows one hand through its states: the join of three gives COUNT_DOWN, 3014 BETTING, 3023
// RESULTS and 3015 OVER.
TEST_F(LiengDispatchTest, StateFollowsTheHand) {
    joinTable();
    EXPECT_EQ(controller()->getGameState(), LiengController::COUNT_DOWN);
    deliver(start());
    EXPECT_EQ(controller()->getGameState(), LiengController::BETTING);
    EXPECT_TRUE(controller()->isPlaying());
    EXPECT_EQ(controller()->numPlaying(), 3);
    // A 3012 during the hand changes nothing.
    calls.clear();
    deliver(Body(3012).boolean(false).intv(5).intv(0));
    EXPECT_TRUE(calls.empty());
    // An empty result list is still enough to move the state on.
    deliver(Body(3023).intv(0).shortv(0));
    EXPECT_EQ(controller()->getGameState(), LiengController::RESULTS);
    deliver(Body(3015));
    EXPECT_EQ(controller()->getGameState(), LiengController::OVER);
    EXPECT_FALSE(controller()->isPlaying());
    // The end of the hand takes everyone out of play but leaves all three in their seats.
    EXPECT_EQ(controller()->numPlaying(), 0);
    EXPECT_EQ(controller()->numPlayerSit(), 3);
}

TEST_F(LiengDispatchTest, ResultSoundFollowsMyLastAction) {
    struct Row {
        const char* name;
        int myAction;  // 0: none
        int winner;
        std::vector<std::string> sounds;
    };
    // Winning has its sound whatever the row's action was, while a loss is heard only if my last
    // action was a follow; after a fold or a raise it stays silent.
    const Row rows[] = {
        {"won", 2, 0, {"wining"}},
        {"lost after following", 2, 1, {"lost"}},
        {"lost after folding", 1, 1, {}},
        {"lost after raising", 3, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        loadTableSheets();
        useRecordingView();
        joinTable();
        deliver(start());
        deliver(Body(3019).intv(0).intv(row.myAction).longv(0));
        EXPECT_EQ(controller()->getMyLastAction(), row.myAction);
        // Forgets the sounds of the start and of my own action.
        sounds.clear();
        deliver(Body(3023).intv(row.winner).shortv(0));
        EXPECT_EQ(sounds, row.sounds);
    }
}

TEST_F(LiengDispatchTest, RestoreRebuildsTheHandOrLeavesOnAnError) {
    Restore r;
    r.statuses = {3, 3, 0, 0, 0, 0};
    // The last action of each chair: 2 is a follow, 1 a fold and -1 none.
    r.states = {2, 1, -1, -1, -1, -1};
    r.seats = {{11, "Me"}, {12, "Binh"}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}};
    r.phase = 2;
    // One list per chair, empty for chairs without cards. The restore replays all six as deals, so
    // a list must be there even for an empty seat.
    r.hands = {{{1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {0, 0}, {0, 0}}, {}, {}, {}, {}};
    r.bets = {300, 200, 0, 0, 0, 0};
    r.pot = 500;
    deliver(restoreBody(r));
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"setTableInfo:1000:7", "addPlayer:0:Me", "setOwnerChair:0",
                                               "addPlayer:1:Binh", "dealCard:0:1,2,3", "dealCard:1:0,0,0",
                                               "dealCard:2:", "dealCard:3:", "dealCard:4:", "dealCard:5:",
                                               "setLiengPlayerPlayStatus:500"}));
    // Phase 2 in the record lands in RESULTS.
    EXPECT_EQ(controller()->getGameState(), LiengController::RESULTS);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3107, 3002}));
    EXPECT_EQ(view()->getPot(), 500);
    EXPECT_EQ(view()->getDeckByChair(1)->getBet(), 200);

    // A hand list short of a player drops the record; an error code sends the leave.
    resetModule();
    loadTableSheets();
    useRecordingView();
    calls.clear();
    Restore shortHands = r;
    // Five hands for six seats: the whole record is refused before a table is built, so no
    // half-filled table appears.
    shortHands.hands.pop_back();
    deliver(restoreBody(shortHands));
    EXPECT_EQ(SocketListenerLieng::gameController, nullptr);
    EXPECT_TRUE(calls.empty());

    Restore refused = r;
    refused.error = 1;
    sent.clear();
    deliver(restoreBody(refused));
    // Unlike the short record, a refused one does create the controller, which it needs to send
    // the leave, but nothing is drawn.
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3008}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(LiengDispatchTest, RestoreInTheResultsEndsTheHandOnScreen) {
    Restore r;
    r.statuses = {3, 3, 1, 0, 0, 0};
    r.states = {2, 1, -1, -1, -1, -1};
    r.seats = {{11, "Me"}, {12, "Binh"}, {13, "Chi"}, {-1, ""}, {-1, ""}, {-1, ""}};
    // Phase 3 replays the end of the hand as well: the two players with status 3 go through
    // setReady, Chi with status 1 does not, and the table ends up in WAITING.
    r.phase = 3;
    r.hands = {{{1, 1}, {2, 2}, {3, 3}}, {{4, 1}, {5, 2}, {6, 3}}, {}, {}, {}, {}};
    r.bets = {300, 200, 0, 0, 0, 0};
    r.pot = 500;
    deliver(restoreBody(r));
    ASSERT_NE(controller(), nullptr);
    // Only the last four calls matter here; the deals before them are covered by the previous
    // test. Taking them needs at least four recorded calls.
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"setLiengPlayerPlayStatus:500", "setReady:0:1", "setReady:1:1",
                                              "notiEndGame"}));
    EXPECT_EQ(controller()->getGameState(), LiengController::WAITING);
    // In the results only a fold keeps its image.
    EXPECT_FALSE(view()->getDeckByChair(0)->getStateImage()->isVisible());
    // Binh's restored action is 1, a fold, so his image stays, while my follow is no longer shown.
    EXPECT_TRUE(view()->getDeckByChair(1)->getStateImage()->isVisible());
}

TEST_F(LiengDispatchTest, SeatsLeftDuringTheHandGoWithIt) {
    // Status 6 marks a player who left while the hand was running. His seat stays on screen until
    // 3015 ends the hand, then becomes EMPTY, while status 3 turns back into SEATED.
    deliver(joinBody(0, {3, 6, 3, 0, 0, 0}, {{11, "Me"}, {12, "Binh"}, {13, "Chi"}}, 11));
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(view()->getDeckByChair(1)->isVisible());
    deliver(Body(3015));
    EXPECT_FALSE(view()->getDeckByChair(1)->isVisible());
    EXPECT_EQ(controller()->getPlayerStatus(1), LiengController::EMPTY);
    EXPECT_EQ(controller()->getPlayerStatus(2), LiengController::SEATED);
    EXPECT_EQ(controller()->numPlayerSit(), 2);
}

TEST_F(LiengDispatchTest, NewPlayerDuringAHandWatches) {
    // No start is delivered, so the newcomer arrives during the countdown and is still entered as
    // a VIEWER.
    joinTable();
    Body joined(3004);
    // The byte 4 is the chair, and the 2 after it ends up in avatarIdCopy.
    joined.intv(14).str("").str("Dung").longv(500).longv(500).intv(0).intv(0).byte(4).intv(2).str("").byte(0);
    deliver(joined);
    EXPECT_EQ(calls, (std::vector<std::string>{"addPlayer:4:Dung", "setUserView:4"}));
    EXPECT_EQ(controller()->getPlayerStatus(4), LiengController::VIEWER);
    EXPECT_EQ(controller()->getPlayer(4).avatarIdCopy, 2);
}

}  // namespace
}  // namespace lieng_test
