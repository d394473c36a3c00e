/*
 * Hand-built packets are fed to the listener, and the tests compare two logs with exact lists:
 * calls, the text of every recorded view call in order, and sent, the commands that went back to
 * the server. A table exists only once a join (3005) or a restore (3900) has been delivered, so
 * most tests open one first and then clear both logs. Expected lists are compared whole, so an
 * extra, missing or reordered call fails just as a wrong argument does.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TLMNTableSupport.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/UserVO.h"
#include "engine/scene/Director.h"
#include "games/tlmn/TLMNController.h"
#include "games/tlmn/TLMNHand.h"

namespace tlmn_test {
namespace {

class TLMNDispatchTest : public TLMNTableTest {
protected:
    // The recording view has to be chosen before a packet opens a table, because the scene is
    // built while that packet is handled. User id 11 matches the first seat that joinTable fills.
    void SetUp() override {
        TLMNTableTest::SetUp();
        useRecordingView();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }

    // Joins as chair 0 (Me, the owner) with Binh in chair 1, statuses as given.
    void joinTable(const std::vector<int>& statuses = {1, 1, 0, 0}) {
        deliver(joinBody(0, statuses, {{11, "Me"}, {12, "Binh"}, {-1, ""}, {-1, ""}}, 11));
        // A fatal assertion in a helper returns only from the helper, so the calling test still
        // runs on after a failure here.
        ASSERT_NE(view(), nullptr);
        // The join itself logs calls and sends commands. Clearing both leaves only what the packet
        // under test causes.
        calls.clear();
        sent.clear();
    }

    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(TLMNDispatchTest, GateOpensOneTableAndDropsTableCommandsBeforeIt) {
    deliver(Body(3018).byte(0).byte(20).boolean(true));
    deliver(Body(3021).byte(0).byte(0).byteList({4}).intv(1));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(RecordingView::scenesMade, 0);
    EXPECT_EQ(SocketListenerTLMN::gameController, nullptr);

    // The depth is read after the two dropped packets, so the later depth + 1 can only come from
    // the join.
    const int depth = director()->getSceneStackDepth();
    deliver(joinBody(0, {1, 1, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    ASSERT_NE(SocketListenerTLMN::controller(), nullptr);

    // A second join and a restore while the table is open build nothing.
    deliver(joinBody(0, {1, 1, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    Body restore(3900);
    restore.longv(1000)
        .intv(3)
        .byteList({3, 3, 0, 0})
        .shortv(0)
        .shortv(0)
        .byteList({})
        .byteList({})
        .byteList({});
    // The record count above is zero and the card lists are empty, yet the trailing bytes are
    // still written, so the restore is a complete frame and not one dropped for being short.
    restore.byte(0).byte(20).byte(0).byte(0).byte(0).byte(1);
    deliver(restore);
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
}

// The owner is sent as user id 12 and comes out as chair 1, where that id sits. 3002 goes out in
// every row, while 3059 is left out only when my own chair has status 3. showStt gets 1 as soon as
// a status of 3 is at the table, even if it is not mine, and 0 otherwise.
TEST_F(TLMNDispatchTest, JoinSeatsPlayersMarksOwnerAndAsksForTheHandWhenNotPlaying) {
    struct Row {
        const char* name;
        int myChair;
        std::vector<int> statuses;
        std::vector<std::string> expected;
        std::vector<int> sent;
    };
    const Row rows[] = {
        {"waiting, owner in chair 1",
         0,
         {1, 1, 0, 0},
         {"setPlayer:0", "setTableInfo:1000:3:1", "setPlayersStatus:1,1,0,0", "addPlayer:0:Me",
          "addPlayer:1:Binh", "setOwner:1", "showStt:0"},
         {3059, 3002}},
        {"a hand is running and I play it",
         0,
         {3, 3, 0, 0},
         {"setPlayer:0", "setTableInfo:1000:3:1", "setPlayersStatus:3,3,0,0", "addPlayer:0:Me",
          "addPlayer:1:Binh", "setOwner:1", "showStt:1"},
         {3002}},
        {"viewer of a running hand",
         0,
         {4, 3, 0, 0},
         {"setPlayer:0", "setTableInfo:1000:3:1", "setPlayersStatus:4,3,0,0", "addPlayer:0:Me",
          "addPlayer:1:Binh", "setOwner:1", "showStt:1"},
         {3059, 3002}},
        {"no chair of mine",
         255,
         {3, 3, 0, 0},
         {"setPlayer:255", "setTableInfo:1000:3:1", "setPlayersStatus:3,3,0,0", "addPlayer:0:Me",
          "addPlayer:1:Binh", "setOwner:1", "showStt:1"},
         {3059, 3002}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An open table ignores another join, so each row needs the module reset before its own
        // join can build a table.
        resetModule();
        useRecordingView();
        calls.clear();
        sent.clear();
        deliver(joinBody(row.myChair, row.statuses, {{11, "Me"}, {12, "Binh"}, {-1, ""}, {-1, ""}}, 12));
        EXPECT_EQ(calls, row.expected);
        EXPECT_EQ(sentCommands(), row.sent);
    }
}

// The pile is worked out from what is missing in the hands: 13 - 10 = 3 for chair 1, and 0 for
// chairs 2 and 3. The two cards of the last play are part of those 3, which leaves 1 for
// pushPileCards. Chair 0 has a count of 0 and a false flag, and adds neither a hand nor thirteen
// cards to the pile.
TEST_F(TLMNDispatchTest, ViewInfoPilesThirteenMinusEachPlayersCards) {
    joinTable({4, 1, 0, 0});
    Body info(3060);
    info.shortv(4).boolean(false).boolean(true).boolean(true).boolean(true);
    info.shortv(4).intv(0).intv(10).intv(13).intv(99);  // 99: more than a hand holds
    // A rank of -1 shows nothing. Chair 2's rank is logged between the hands of chairs 2 and 3, so
    // each chair is finished before the next one starts.
    info.shortv(4).intv(-1).intv(-1).intv(2).intv(-1);
    info.shortv(2).intv(20).intv(21);
    deliver(info);
    // Chair 1 played 3 cards, chair 2 none, chair 3 (99 bounded to 13) none: 3 cards, 2 of them
    // the last play.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pushHandCard:10:1", "pushHandCard:13:2", "showRank:2:2",
                                        "pushHandCard:13:3", "pushPileCards:1", "pushLastCards:20,21"}));
}

TEST_F(TLMNDispatchTest, ReconnectRestoresTheTableInOrder) {
    // This replaces the id from SetUp, so that the record in chair 1 is the player and setPlayer
    // gets 1.
    UserVO::userId = 12;
    Body b(3900);
    b.longv(2000).intv(5).byteList({3, 3, 1, 0});
    b.shortv(3);
    record(b, 11, "Ann");
    record(b, 12, "Me");
    record(b, 13, "Chi");
    // One flag per chair: the single true, for chair 0, comes out as passTurn:0.
    b.shortv(4).boolean(true).boolean(false).boolean(false).boolean(false);
    // Chair 0 holds 9 cards and chair 1 holds 11, so 4 + 2 = 6 have been played; less the last
    // play of 2, the pile gets 4. Chair 2 has status 1 and a count of 0, and does not add 13.
    b.byteList({9, 11, 0, 0});
    b.byteList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    b.byteList({30, 31});
    b.byte(1).byte(15).byte(1).byte(4).byte(0).byte(0);
    deliver(b);
    const std::vector<std::string> expected = {
        "setPlayer:1", "setPlayersStatus:3,3,1,0", "addPlayer:0:Ann", "pushHandCard:9:0", "addPlayer:1:Me",
        "pushHandCard:11:1", "addPlayer:2:Chi", "pushHandCard:0:2",
        // 4 + 2 cards of the two players in the hand, 2 of them the last play.
        "setGameRunning:1", "pushPileCards:4", "pushLastCards:30,31", "setUpSit", "passTurn:0",
        "myCards:0,1,2,3,4,5,6,7,8,9,10", "setTableInfo:2000:5:0", "hideStt", "setGameRunning:1",
        "changeTurn:1:15:0"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3002}));
    EXPECT_EQ(SocketListenerTLMN::controller()->getRoomByte(), 4);
    ASSERT_NE(view()->getMyHand(), nullptr);
    // The recording view also runs the real method after logging, so the hand really holds the
    // eleven restored cards.
    EXPECT_EQ(view()->getMyHand()->getCards().size(), 11u);
    // The restore is no join: the waiting cover is not touched.
}

// The answer 3400 is expected once per result, whatever the lists hold, including no players at
// all.
TEST_F(TLMNDispatchTest, EveryResultIsAnsweredWithOneKeepConnect) {
    joinTable({3, 3, 0, 0});
    struct Row {
        const char* name;
        Body body;
    };
    Row rows[] = {
        {"two players", Body(3016)},
        {"empty lists", Body(3016)},
        {"instant win", Body(3016)},
    };
    rows[0].body.shortv(2).longv(500).longv(-500).byteList({1, 2}).shortv(2).boolean(false).boolean(false);
    // Three zero counts: no amounts, no ranks and no flags.
    rows[1].body.shortv(0).shortv(0).shortv(0);
    // Four amounts and four ranks, but an empty flag list, so the flags need not match the ranks
    // in number.
    rows[2].body.shortv(4).longv(9).longv(-9).longv(0).longv(0).byteList({0, 5, 255, 255}).shortv(0);
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        sent.clear();
        calls.clear();
        deliver(row.body);
        ASSERT_FALSE(calls.empty());
        // rfind with position 0 is a prefix test, so the ranks that follow the colon are not
        // compared here.
        EXPECT_EQ(calls.front().rfind("showGameResult:", 0), 0u);
        EXPECT_EQ(sentCommands(), (std::vector<int>{3400}));
    }
}

// Valid chairs are 0 to 3. A play on 258 still reaches chair 2, because only the low byte counts
// (258 - 256 = 2), while 7 stays 7 and is dropped. A chop with one bad chair still pays the other
// one. The rows share one table, so a row runs on whatever the rows before it left behind, such as
// chair 1 having gone.
TEST_F(TLMNDispatchTest, ChairsFromTheServerAreBoundedBeforeTheyReachTheTable) {
    joinTable({3, 3, 0, 0});
    struct Row {
        const char* name;
        std::vector<char> body;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"chop: chair B first",
         Body(3024).longv(500).byte(1).byte(0).longv(-500),
         {"updateMoney:0:-500", "updateMoney:1:500"}},
        {"chop: a chair outside the table is skipped",
         Body(3024).longv(500).byte(1).byte(9).longv(-500),
         {"updateMoney:1:500"}},
        {"leave of chair 255 is nobody", Body(3008).byte(0).byte(255).str(""), {}},
        // No hand has started at this table yet: the seat goes at once and the table waits.
        {"leave of chair 1", Body(3008).byte(0).byte(1).str(""), {"playerLeaveRoom:1", "showStt:0"}},
        {"play on 258 is chair 2", Body(3021).byte(0).byte(0).byteList({4}).intv(258), {"playCard:4:2"}},
        {"play on chair 7 changes nothing", Body(3021).byte(0).byte(0).byteList({4}).intv(7), {}},
        {"pass of chair 4 changes nothing", Body(3022).intv(4).boolean(false), {}},
        {"turn of chair 200 changes nothing", Body(3018).byte(200).byte(20).boolean(true), {}},
        {"end cards of chair -1 change nothing", Body(3028).intv(-1).intv(1).shortv(0).byte(3), {}},
        {"end cards counting 14 are dropped", Body(3028).intv(1).intv(14).shortv(0).byteList({}), {}},
        {"instant win of chair 5 changes nothing", Body(3019).intv(5).byte(1), {}},
        {"truncated turn is dropped", Body(3018).byte(1), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        deliver(row.body);
        EXPECT_EQ(calls, row.expected);
    }
}

// The other player's kick has to come first: once 6 is stored, the check for kReasonNone could not
// show that chair 1's kick was ignored.
TEST_F(TLMNDispatchTest, KickStoresTheReasonOnlyForThePlayersOwnChair) {
    joinTable();
    deliver(Body(3010).byte(1).byte(6).byte(0));
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonNone);
    deliver(Body(3010).byte(0).byte(6).byte(0));
    EXPECT_EQ(RoomVO::outRoomReason, 6);
}

TEST_F(TLMNDispatchTest, NewPlayerSitsWithStatusSeated) {
    joinTable();
    Body b(3004);
    // The byte 2 is the chair. It turns the joined statuses 1,1,0,0 into 1,1,1,0, and the statuses
    // reach the view before the player does.
    b.intv(13).str("").str("Chi").longv(700).longv(700).intv(0).intv(0).byte(2).intv(4).str("").byte(0);
    deliver(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"setPlayersStatus:1,1,1,0", "addPlayer:2:Chi"}));
    EXPECT_EQ(SocketListenerTLMN::controller()->getPlayer(2).avatarIdCopy, 4);
    EXPECT_EQ(SocketListenerTLMN::controller()->getPlayer(2).gold, 700);
}

// Own status 4 makes the controller ask with 3059, but unlike a join there is no 3002, and the
// bet, the owner and the waiting notice are left alone.
TEST_F(TLMNDispatchTest, TableUpdateClearsMarksAndAsksAsAViewer) {
    joinTable();
    Body b(3053);
    b.intv(0).byte(0).byte(0).byteList({4, 3, 0, 0}).shortv(0);
    b.shortv(2);
    record(b, 11, "Me");
    record(b, 12, "Binh");
    deliver(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"updateMatch", "setPlayer:0", "setPlayersStatus:4,3,0,0",
                                               "addPlayer:0:Me", "addPlayer:1:Binh"}));
    EXPECT_EQ(sentCommands(), (std::vector<int>{3059}));
}

}  // namespace
}  // namespace tlmn_test
