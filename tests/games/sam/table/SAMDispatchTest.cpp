/*
 * Feeds server packets to the Sam table's dispatch code and checks what reaches the view and what
 * is sent back. A recording view logs its calls as strings in the shared list "calls", while
 * outgoing commands gather in "sent". Tests compare these lists exactly, order included, so both
 * must be emptied once the set-up traffic is over. Most tests join a table first and start a hand
 * if they need one, because table commands are dropped until a join or a restore has opened the
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SAMTableSupport.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/UserVO.h"
#include "engine/scene/Director.h"
#include "games/sam/SAMController.h"
#include "games/sam/SamDeclareLayer.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"

namespace sam_test {
namespace {

class SAMDispatchTest : public SAMTableTest {
protected:
    // The recording view must be in place before a packet opens the table, since the view is made
    // at that moment.
    void SetUp() override {
        SAMTableTest::SetUp();
        useRecordingView();
        UserVO::name = "Me";
        UserVO::userId = 11;
    }

    // Joins as chair 0 (Me, the owner) with Binh in chair 1 and Chi in chair 2.
    void joinTable(const std::vector<int>& statuses = {1, 1, 1, 0}) {
        // The last argument is the owner's user id, not a chair: 11 is Me. The record with id -1
        // leaves chair 3 empty.
        deliver(joinBody(0, statuses, {{11, "Me"}, {12, "Binh"}, {13, "Chi"}, {-1, ""}}, 11));
        ASSERT_NE(view(), nullptr);
        calls.clear();
        sent.clear();
    }
    // Moves the joined players into a running hand, which the declare prompt depends on. Only
    // "calls" is emptied here, so anything the start itself sent would show up in later checks of
    // "sent".
    void startHand() {
        deliver(Body(3014).shortv(0).byte(0).boolean(false).intv(0).boolean(false).boolean(false));
        calls.clear();
    }
};

TEST_F(SAMDispatchTest, GateOpensOneTableAndDropsTableCommandsBeforeIt) {
    deliver(Body(3018).byte(0).byte(20).boolean(true));
    deliver(Body(3035).byte(10));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(RecordingView::scenesMade, 0);

    // The depth is taken before the first join, so exactly one added scene is allowed after two
    // joins and a restore.
    const int depth = director()->getSceneStackDepth();
    deliver(joinBody(0, {1, 1, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    ASSERT_NE(SocketListenerSAM::controller(), nullptr);

    // A second join and a restore while the table is open build no scene.
    deliver(joinBody(0, {1, 1, 0, 0}, {{11, "Me"}, {12, "Binh"}}, 11));
    deliver(restoreBody({0, 1}, 5, {}, 0));
    EXPECT_EQ(RecordingView::scenesMade, 1);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
}

TEST_F(SAMDispatchTest, JoinAsksForTheRunningHandOnlyAsAViewer) {
    struct Row {
        const char* name;
        int myChair;
        std::vector<int> statuses;
        const char* stt;
        std::vector<int> sent;
    };
    // Own status 4 marks a viewer and adds 3059 ahead of the 3002 that is sent in every row.
    // showStt:1 appears where some chair has status 3. In the last row chair 1 has no status at
    // all, yet Binh is still added.
    const Row rows[] = {
        {"waiting", 0, {1, 1, 0, 0}, "showStt:0", {3002}},
        {"playing", 0, {3, 3, 0, 0}, "showStt:1", {3002}},
        {"viewer", 0, {4, 3, 0, 0}, "showStt:1", {3059, 3002}},
        {"seated while others play", 0, {1, 3, 0, 0}, "showStt:1", {3002}},
        {"a status list shorter than the chairs", 0, {4}, "showStt:0", {3059, 3002}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An open table would swallow the next join without building a scene, so each row starts
        // from a reset module and installs the recording view again.
        resetModule();
        useRecordingView();
        calls.clear();
        sent.clear();
        // Owner id 12 belongs to Binh in chair 1, hence setOwner:1 in each row.
        deliver(joinBody(row.myChair, row.statuses, {{11, "Me"}, {12, "Binh"}, {-1, ""}, {-1, ""}}, 12));
        const std::vector<std::string> expected = {"setPlayer:0", "addPlayer:0:Me", "addPlayer:1:Binh",
                                                   "setOwner:1", row.stt};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(sentCommands(), row.sent);
    }
}

TEST_F(SAMDispatchTest, DeclarePromptOpensForPlayersAndClosesOnTimeOutAnswerOrTurn) {
    joinTable();
    SamDeclareLayer* prompt = view()->getDeclareLayer();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isVisible());

    // Before the hand starts the player's status is 1: no prompt.
    deliver(Body(3035).byte(5));
    EXPECT_FALSE(prompt->isVisible());

    startHand();
    deliver(Body(3035).byte(5));
    EXPECT_TRUE(prompt->isVisible());
    // The prompt was given 5 seconds: it is still open after 4 and closed by 8.
    advance(4);
    EXPECT_TRUE(prompt->isVisible());
    advance(4);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(sentCommands().empty()) << "a time-out sends nothing";

    // Declaring sends 3032 and keeps the prompt until the server's answer.
    deliver(Body(3035).byte(5));
    view()->onSamBtnClicked();
    EXPECT_EQ(sentCommands(), std::vector<int>({3032}));
    EXPECT_TRUE(prompt->isVisible());
    // The byte is the declaring chair. The answer closes the prompt and puts a marked child on
    // that chair's hand.
    deliver(Body(3032).byte(0));
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_NE(view()->getHand(0)->getChildByTag(2642), nullptr);

    // Declining sends 3036 and closes at once; a turn change closes it too.
    sent.clear();
    deliver(Body(3035).byte(5));
    prompt->onCancelBtnClick(nullptr);
    EXPECT_EQ(sentCommands(), std::vector<int>({3036}));
    EXPECT_FALSE(prompt->isVisible());
    // A decline by chair 1 marks that chair's hand, not the player's own.
    deliver(Body(3036).byte(1));
    EXPECT_NE(view()->getHand(1)->getChildByTag(89733), nullptr);
    deliver(Body(3035).byte(5));
    deliver(Body(3018).byte(1).byte(20).boolean(true));
    EXPECT_FALSE(prompt->isVisible());
}

TEST_F(SAMDispatchTest, SamAnswersMarkTheirSeatsAndClearPenalties) {
    joinTable();
    startHand();
    // The packet carries the declarer and then the blocker, but the view gets them the other way
    // round: blocker 2, declarer 0.
    deliver(Body(3034).byte(0).byte(2));
    EXPECT_EQ(calls, std::vector<std::string>({"showSamFailed:2:0"}));
    EXPECT_TRUE(view()->isNoPenalty());
    deliver(Body(3021).byte(0).byte(0).byteList({4}).intv(1));
    EXPECT_FALSE(view()->isNoPenalty()) << "any play clears the flag";
    deliver(Body(3033).byte(1));
    EXPECT_TRUE(view()->isNoPenalty());
}

TEST_F(SAMDispatchTest, MoneyMoveCreditsChairBWithAThenDebitsChairAWithB) {
    joinTable();
    // Amounts and chairs are crossed: the second chair, 1, gains the first amount, 500, and the
    // first chair, 2, loses the second amount, 450.
    deliver(Body(3024).longv(500).byte(2).byte(1).longv(450));
    EXPECT_EQ(calls, std::vector<std::string>({"updateMoney:1:500", "updateMoney:2:-450"}));
    calls.clear();
    // Chair 9 does not exist, so its debit is dropped while the credit to chair 0 still goes
    // through. 5000000000 does not fit in 32 bits, so the amount must stay 64-bit all the way.
    deliver(Body(3024).longv(5000000000LL).byte(9).byte(0).longv(1));
    EXPECT_EQ(calls, std::vector<std::string>({"updateMoney:0:5000000000"}));
}

TEST_F(SAMDispatchTest, EveryResultIsAnsweredWithOneKeepConnect) {
    joinTable();
    startHand();
    Body result(3016);
    result.shortv(3).longv(100).longv(-50).longv(-50);
    result.byteList({1, 2, 5});
    result.shortv(3).boolean(false).boolean(false).boolean(true);
    deliver(result);
    // The exact match also proves that neither the start of the hand nor the result sent anything
    // else.
    EXPECT_EQ(sentCommands(), std::vector<int>({3400}));
}

TEST_F(SAMDispatchTest, ChairsAndListsFromTheServerAreBounded) {
    joinTable();
    startHand();
    struct Row {
        const char* name;
        std::vector<char> body;
        std::vector<std::string> expected;
    };
    // Valid chairs are 0 to 3 and a hand has at most ten cards; a packet outside these bounds must
    // record no view call. Chair 258 is cut to its low byte, 258 - 256 = 2. The last row announces
    // two cards but holds one, so it is dropped whole. The rows share one table, and the checks
    // after the loop read the state they leave behind.
    const Row rows[] = {
        {"turn of chair 4", Body(3018).byte(4).byte(20).boolean(true), {}},
        {"new owner in one byte", Body(3011).byte(1), {"setOwner:1"}},
        {"no owner: the view keeps the one it has", Body(3011).byte(255), {"setOwner:255"}},
        {"play of chair 258 is chair 2",
         Body(3021).byte(0).byte(0).byteList({4}).intv(258),
         {"playCard:4:2"}},
        {"declared by chair 7", Body(3032).byte(7), {}},
        {"failed with blocker 9", Body(3034).byte(0).byte(9), {}},
        {"declined by chair 4", Body(3036).byte(4), {}},
        {"cards left of chair 5", Body(3028).intv(5).intv(1).byteList({3}), {}},
        {"cards left over a hand",
         Body(3028).intv(1).intv(11).byteList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         {}},
        {"cards left", Body(3028).intv(1).intv(2).byteList({3, 60}), {"endCard:1:2:3,60"}},
        {"short end card list", Body(3028).intv(1).intv(2).shortv(2).byte(3), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        deliver(row.body);
        EXPECT_EQ(calls, row.expected);
    }
    // Owner 255 did reach the view, which kept chair 1 from the row before.
    EXPECT_EQ(view()->getOwnerChair(), 1);
    // A card id above 51 is shown face down.
    TLMNHand* binh = view()->getHand(1);
    ASSERT_NE(binh, nullptr);
    ASSERT_EQ(binh->getCards().size(), 10u) << "the deal gave Sam's ten cards";
    std::vector<int> shown;
    for (const auto& card : binh->getCards())
        if (card->isVisible()) shown.push_back(card->getId());
    EXPECT_EQ(shown, std::vector<int>({3, -1}));
}

TEST_F(SAMDispatchTest, KickStoresTheReasonOnlyForThePlayersOwnChair) {
    joinTable();
    // The reason is static and outlives a table, so it is zeroed to keep an older value from
    // deciding the check.
    RoomVO::outRoomReason = 0;
    deliver(Body(3010).byte(1).byte(7).byte(0));
    EXPECT_EQ(RoomVO::outRoomReason, 0);
    deliver(Body(3010).byte(0).byte(7).byte(0));
    EXPECT_EQ(RoomVO::outRoomReason, 7);
}

TEST_F(SAMDispatchTest, ReconnectRestoresTheHandAndReopensThePrompt) {
    deliver(restoreBody({0, 4, 8}, 7, {20, 21}, 6));
    ASSERT_NE(view(), nullptr);
    // The pile holds the cards gone from both hands minus the two face up: (10 - 3) + (10 - 7) - 2
    // = 8. showSamButton has to follow changeTurn, because a turn change closes the prompt.
    const std::vector<std::string> expected = {"setPlayer:0",         "addPlayer:0:Me",   "pushHandCard:3:0",
                                               "addPlayer:1:Binh",    "pushHandCard:7:1", "pushPileCards:8",
                                               "pushLastCards:20,21", "passTurn:1",       "myCards:0,4,8",
                                               "changeTurn:0:20:0",   "hideSamButton",    "showSamButton:5"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(view()->getDeclareLayer()->isVisible());
    EXPECT_EQ(view()->getMyHand()->getCards().size(), 3u);
    EXPECT_EQ(SocketListenerSAM::controller()->getTableByte(), 7);
}

TEST_F(SAMDispatchTest, RestoreCountsPileBacksOnlyForChairsInTheHand) {
    // Me (3 cards) and Binh (7) play; Chi sits and watches with none.
    Body b(3900);
    // Status 3 marks the two players in the hand and 1 marks Chi. Counting Chi's zero cards as ten
    // played would give a pile of 18 instead of 8.
    b.longv(1000).intv(3).byteList({3, 3, 1, 0});
    b.shortv(3);
    tlmn_test::record(b, 11, "Me");
    tlmn_test::record(b, 12, "Binh");
    tlmn_test::record(b, 13, "Chi");
    b.shortv(0);
    b.byteList({3, 7, 0}).byteList({0, 4, 8}).byteList({20, 21});
    b.byte(0).byte(20).byte(0).byte(7).byte(0).byte(0).byte(0);
    deliver(b);
    ASSERT_NE(view(), nullptr);
    // Seven and three cards left the two hands; two of them lie face up.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pushPileCards:8"), calls.end());
    // The search above proves the value; this prefix count proves that no second pile call with
    // another number was made.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("pushPileCards", 0) == 0; }),
              1);
}

}  // namespace
}  // namespace sam_test
