/*
 * Checks how the Chan table reacts to single packets and clicks: seating, watching, kicks, owner
 * changes, leaving, the draw button and violation texts. A test first opens a table with a join,
 * then feeds bodies built by the support header and looks at the view, its game logic and the
 * packets it sent. State carries over from packet to packet within a test, so in most row tables
 * the order of the rows matters. Where a test counts packets after earlier traffic, it clears the
 * record first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChanTestSupport.h"
#include "com/security/model/RoomVO.h"
#include "com/security/network/DisconnectDetector.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/chan/ChanCardPool.h"
#include "games/chan/ChanPlayerArea.h"
#include "games/chan/FriendPlayerArea.h"
#include "games/chan/MyPlayerArea.h"
#include "games/table/GameProfile.h"
#include "ui/WaitingScreen.h"

using namespace chan_test;

namespace {

const Seat kLan{10, "Lan", 1000};
// Above 32 bits: cut to its low half this would show as 9.
const Seat kBinh{11, "Binh", (int64_t{1} << 32) + 9};
const Seat kChi{12, "Chi", 300};
const Seat kNobody{-1, "", 0};

class ChanTableTest : public ChanTest {
protected:
    // Me in chair 1, owner chair 1, Lan in 0 and Chi in 2.
    void seatThree() {
        deliver(join(1, 1, {1, 1, 1, 0}, {kLan, kBinh, kChi, kNobody}));
        advance(0.6f);
        ASSERT_NE(view(), nullptr);
    }
    // Null for a chair without an area, so the tests call through it just for chairs they have
    // seated.
    GameProfile* seatOf(int chair) const {
        ChanPlayerArea* area = view()->getArea(chair);
        return area ? area->getProfile() : nullptr;
    }
};

TEST_F(ChanTableTest, JoinOpensOneSceneSeatsPlayersAndStopsTheCover) {
    WaitingScreen::startWaitingScreen(WaitingScreen::kSocketTimeOut);
    frame();
    ASSERT_NE(WaitingScreen::getInstance(), nullptr);
    // Fed without a frame, so the next check sees the cover as the join itself left it: gone
    // already or marked for removal.
    feed(join(1, 1, {1, 1, 1, 0}, {kLan, kBinh, kChi, kNobody}));
    EXPECT_TRUE(WaitingScreen::getInstance() == nullptr || WaitingScreen::getInstance()->isRemovePending());
    frame();
    advance(0.6f);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getChildByTag(ChanView::kViewTag), view());
    // The area's type follows my chair: the join puts me in chair 1, so that one is mine and chair
    // 0 is a friend's.
    EXPECT_NE(dynamic_cast<FriendPlayerArea*>(view()->getArea(0)), nullptr);
    EXPECT_NE(dynamic_cast<MyPlayerArea*>(view()->getArea(1)), nullptr);
    EXPECT_EQ(view()->getArea(3), nullptr);
    EXPECT_EQ(view()->getLogic().getPlayerNum(), 3);
    EXPECT_EQ(seatOf(1)->getShownMoney(), kBinh.money);
    // The owner byte names chair 1: that seat shows the icon, and the owner sees the start button.
    EXPECT_TRUE(seatOf(1)->getOwnerIcon()->isVisible());
    EXPECT_FALSE(seatOf(0)->getOwnerIcon()->isVisible());
    EXPECT_TRUE(view()->getStartButton()->isVisible());
    // The table is the keep-alive's screen for 20 s.
    EXPECT_EQ(DisconnectDetector::getInstance()->getDelegate(), view());
    EXPECT_EQ(view()->getWaitTime(), 20);

    // A second join builds no second scene; it seats the table anew.
    const int depth = director()->getSceneStackDepth();
    ChanView* first = view();
    // Owner 0 and two seats in place of three, so both the count and the icon show that the new
    // join was applied and the old seating did not stay.
    deliver(join(1, 0, {1, 1, 0, 0}, {kLan, kBinh, kNobody, kNobody}));
    EXPECT_EQ(director()->getSceneStackDepth(), depth);
    EXPECT_EQ(view(), first);
    EXPECT_EQ(view()->getLogic().getPlayerNum(), 2);
    EXPECT_TRUE(seatOf(0)->getOwnerIcon()->isVisible());
}

// Rows: what the join or the match says about me, and whether the table asks to watch (3100).
TEST_F(ChanTableTest, WatchersAskForTheTable) {
    struct Row {
        const char* name;
        std::vector<char> body;
        bool asks;
    };
    const std::vector<Row> rows = {
        {"join seated", join(0, 0, {1, 1}, {kLan, kBinh}), false},
        {"join as viewer", join(1, 0, {1, 4}, {kLan, kBinh}), true},
        {"match without a chair", match(255, {kLan, kBinh}, {3, 3}), true},
        {"match as viewer", match(1, {kLan, kBinh}, {3, 4}), true},
        {"match seated", match(0, {kLan, kBinh}, {3, 3}), false},
    };
    // Opens the table first, so that the match rows have one to act on.
    deliver(join(0, 0, {1}, {kLan}));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The record grows over the rows, so it is emptied to count this row's packets alone.
        sent.clear();
        deliver(r.body);
        EXPECT_EQ(sentCount(id::kViewInfo), r.asks ? 1u : 0u);
        if (r.asks) {
            EXPECT_TRUE(payloadOf(id::kViewInfo).empty());
        }
    }
}

TEST_F(ChanTableTest, MatchSkipsChairsMarked255AndFaderViewers) {
    deliver(join(0, 0, {1}, {kLan}));
    // A record's position is its chair. The middle one has user id 255, so chair 1 stays empty,
    // while Chi keeps chair 2 and is not moved down to 1.
    deliver(match(0, {kLan, {255, "", 0}, kChi}, {3, 0, 4}));
    EXPECT_NE(view()->getArea(0), nullptr);
    EXPECT_EQ(view()->getArea(1), nullptr);
    ASSERT_NE(view()->getArea(2), nullptr);
    // Status 4 marks Chi as a viewer: the seat is there, but its name is drawn fainter than the
    // full 255.
    EXPECT_LT(seatOf(2)->getNameLabel()->getOpacity(), 255);
}

TEST_F(ChanTableTest, PacketsForChairsOutsideTheTableChangeNothing) {
    seatThree();
    // Chairs run from 0 to 3. The throw has just its thrower out of range and the eat just its
    // eater, so checking one of the two chairs would not be enough. The last body has a command
    // and no fields at all.
    const std::vector<std::vector<char>> bodies = {
        newUser(4, kChi),
        viewerTakes(9, kChi),
        userExit(7),
        kick(4, 1),
        Body(id::kUpdateOwnerRoom).byte(5),
        turn(6, 10, true, true),
        throwCard(5, 0, 3, 2),
        eat(0, 4, 1, 2, 10, 0),
        draw(8, 4, 10),
        empty(id::kChiu),
    };
    for (const auto& body : bodies) deliver(body);
    EXPECT_EQ(view()->getLogic().getPlayerNum(), 3);
    EXPECT_EQ(view()->getLogic().ownerChair, 1);
    // No hand has started, so a turn given to chair 6 would show up here.
    EXPECT_EQ(view()->getLogic().turnChair, ChanGameLogic::kNoChair);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChanTableTest, KickStoresTheReasonOnlyForMyChair) {
    seatThree();
    // A static value that outlives the table, so it is set to a known start.
    RoomVO::outRoomReason = 0;
    deliver(kick(0, 7));
    EXPECT_EQ(view()->getArea(0), nullptr);
    EXPECT_EQ(RoomVO::outRoomReason, 0);
    // 255 names no seat, so it must not pass for my chair either.
    deliver(kick(255, 8));
    EXPECT_EQ(RoomVO::outRoomReason, 0);
    deliver(kick(1, 9));
    EXPECT_EQ(RoomVO::outRoomReason, 9);
}

TEST_F(ChanTableTest, OwnerChangeMovesTheIconAndNeedsTwoSeatsForTheStartButton) {
    deliver(join(0, 1, {1, 1}, {kLan, kBinh}));
    EXPECT_FALSE(view()->getStartButton()->isVisible());
    deliver(Body(id::kUpdateOwnerRoom).byte(0));
    EXPECT_TRUE(seatOf(0)->getOwnerIcon()->isVisible());
    EXPECT_FALSE(seatOf(1)->getOwnerIcon()->isVisible());
    EXPECT_TRUE(view()->getStartButton()->isVisible());
    view()->onStartButtonClick(nullptr);
    EXPECT_EQ(sentCount(id::kReady), 1u);

    // Alone, an owner change shows no start button.
    deliver(userExit(1));
    // Hidden by hand, so that the check below tells whether the owner packet shows it again,
    // whatever the exit did to it.
    view()->getStartButton()->setVisible(false);
    deliver(Body(id::kUpdateOwnerRoom).byte(0));
    EXPECT_FALSE(view()->getStartButton()->isVisible());
}

TEST_F(ChanTableTest, LeavingDuringAHandKeepsTheSeatUntilTheEnd) {
    seatThree();
    deliver(gameStart(1, 10));
    EXPECT_FALSE(view()->getStartButton()->isVisible());
    EXPECT_EQ(view()->getLogic().getStatus(0), 3);
    deliver(userExit(0));
    EXPECT_NE(view()->getArea(0), nullptr);
    // 13 marks a player who left while the hand was on. The area stays, so the hand can go on with
    // its seat, and the end of the hand removes it.
    EXPECT_EQ(view()->getLogic().getStatus(0), 13);
    deliver(empty(id::kNotifyGameEnd));
    EXPECT_EQ(view()->getArea(0), nullptr);
    EXPECT_EQ(view()->getLogic().getStatus(2), 2);
    EXPECT_FALSE(view()->isPlaying());
    EXPECT_TRUE(view()->getStartButton()->isVisible());
}

TEST_F(ChanTableTest, QuitOutsideAHandSendsAtOnceAndDuringItToggles) {
    seatThree();
    view()->onQuitRoomClick(nullptr);
    EXPECT_EQ(sentCount(id::kUserExitRoom), 1u);
    deliver(gameStart(1, 10));
    // The exit packet sent above would otherwise count against the check that toggling sends
    // nothing.
    sent.clear();
    view()->onQuitRoomClick(nullptr);
    EXPECT_TRUE(view()->isLeaveRegistered());
    EXPECT_EQ(view()->getQuitButton()->getNormalImage(), static_cast<eng::Node*>(view()->getQuitImage(true)));
    EXPECT_FALSE(eng::findByText(director()->getRunningScene(), ChanView::kLeaveOnTip).empty());
    view()->onQuitRoomClick(nullptr);
    EXPECT_FALSE(view()->isLeaveRegistered());
    EXPECT_EQ(view()->getQuitButton()->getNormalImage(),
              static_cast<eng::Node*>(view()->getQuitImage(false)));
    EXPECT_FALSE(eng::findByText(director()->getRunningScene(), ChanView::kLeaveOffTip).empty());
    EXPECT_TRUE(sent.empty());
    // A third click registers the leave again, and this time the end of the hand sends the one
    // exit packet.
    view()->onQuitRoomClick(nullptr);
    deliver(empty(id::kNotifyGameEnd));
    EXPECT_EQ(sentCount(id::kUserExitRoom), 1u);
    EXPECT_TRUE(payloadOf(id::kUserExitRoom).empty());
}

// The draw button follows the turn: enabled for my turn with the may-take flag, off after an
// eat or a draw, and off when another seat takes the turn while I play.
TEST_F(ChanTableTest, DrawButtonFollowsTheTurn) {
    seatThree();
    deliver(gameStart(1, 10));
    deliver(myCards({4, 8, 12}));
    ChanCardPool* pool = view()->getPool();
    EXPECT_TRUE(pool->isVisible());
    struct Row {
        const char* name;
        std::vector<char> body;
        bool enabled;
    };
    // Each row starts from the button state the row before left. The eat and the draw come right
    // after a row that turned it on, so a false there is a real change, and neither is made by my
    // seat. The last row carries a true may-take flag, yet the turn is chair 2's.
    const std::vector<Row> rows = {
        {"my turn, may take", turn(1, 20, true, false), true},
        {"an eat", eat(0, 2, 3, 5, 20, 0), false},
        {"my turn, may not take", turn(1, 20, false, false), false},
        {"my turn again", turn(1, 20, true, false), true},
        {"a draw", draw(0, 44, 20), false},
        {"my turn once more", turn(1, 20, true, false), true},
        {"another seat's turn", turn(2, 20, true, false), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        deliver(r.body);
        EXPECT_EQ(pool->canBoc(), r.enabled);
    }
    deliver(turn(1, 20, true, false));
    // The first click sends the packet and turns the button off, so the second finds it off and
    // sends nothing.
    pool->onClick(nullptr);
    pool->onClick(nullptr);
    EXPECT_EQ(sentCount(id::kBocLoc), 1u);
    EXPECT_FALSE(pool->canBoc());
}

// A violation code shows its text in the seat's name; code 0 leaves the name.
TEST_F(ChanTableTest, ViolationTextsReplaceTheSeatName) {
    seatThree();
    deliver(gameStart(1, 10));
    struct Row {
        std::vector<char> body;
        int chair;
        std::string text;
    };
    // The text goes to the seat that acted: the thrower for a throw, the eater for an eat. The
    // last row relies on the one before it, since chair 2 must still show the text of code 14
    // after a code 15 that has none.
    const std::vector<Row> rows = {
        {throwCard(0, 1, 20, 0), 0, "Lan"},
        {throwCard(0, 1, 21, 9), 0, "Bỏ chắn đánh chắn"},
        {eat(1, 2, 20, 22, 15, 14), 2, "Ăn cạ chuyên chờ"},
        // A code without a text leaves what the seat shows.
        {throwCard(2, 0, 23, 15), 2, "Ăn cạ chuyên chờ"},
    };
    for (const Row& r : rows) {
        deliver(r.body);
        EXPECT_EQ(seatOf(r.chair)->getNameLabel()->getString(), r.text);
    }
}

TEST_F(ChanTableTest, TheTableGoesWithItsControllerAndAControllerWithoutATableIsReplaced) {
    seatThree();
    // Kept because view() goes through the controller and gives null once that is freed.
    ChanView* first = view();
    // 3009 (the lobby dispatcher's) frees the controller; the view stops using it.
    SocketListenerChan::closeTable("");
    // Looked at before another frame passes, while the old view is still there. The click after it
    // must cope with the null controller.
    EXPECT_EQ(first->getController(), nullptr);
    first->onQuitRoomClick(nullptr);
    EXPECT_TRUE(sent.empty());

    deliver(join(0, 0, {1}, {kLan}));
    ASSERT_NE(SocketListenerChan::controller(), nullptr);
    // The scene is popped without the controller being freed: the next join opens a table again.
    director()->popScene();
    // Lets the popped scene go before the next join, so that join meets a controller whose table
    // is no longer there.
    frame();
    advance(0.1f);
    deliver(join(0, 0, {1}, {kLan}));
    advance(0.6f);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getChildByTag(ChanView::kViewTag), view());
}

}  // namespace
