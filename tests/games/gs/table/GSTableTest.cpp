/*
 * Runs the GS table through a hand by feeding record bodies to its controller and calling the
 * view's button handlers directly, then checks the controller's state, what the seats show and the
 * command ids sent. A body goes through deliver, which picks the record type by command id, and
 * feed, which parses it, calls the handler and runs a frame. The order of the records matters, as
 * each check relies on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../../daudit/table/DauDitTableSupport.h"
#include "engine/scene/Scene.h"
#include "games/daudit/DauDitBetView.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdRUpdateAutoStart.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/daudit/DauDitReceivePlayerNumbers.h"
#include "games/daudit/DauDitReceiveRoomInfo.h"
#include "games/gs/GSController.h"
#include "games/gs/GSDeck.h"
#include "games/gs/GSGameView.h"
#include "games/gs/GSNumber.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/StartButton.h"

using namespace daudit_test;

namespace {

// No listener feeds the GS table: the test reads each recorded body with the DauDit record and
// calls the controller's handler, as a listener would.
class GSTable : public table_test::TableTest {
protected:
    // The user id is set before the scene is built and matches the first player of the join
    // record, which makes chair 0 the own seat.
    void SetUp() override {
        TableTest::SetUp();
        loadTableSheets();
        UserVO::userId = 11;
        scene = GSGameView::scene();
        director()->pushScene(scene.get());
        frame();
    }

    GSGameView* view() const { return dynamic_cast<GSGameView*>(scene->getChildByTag(GSGameView::kViewTag)); }
    GSController* controller() const { return view()->getController(); }
    GSDeck* seat(int chair) const { return view()->getPlayerByChair(chair); }

    // A body that fails to parse stops here with a failed assertion, so the controller is not
    // called with a half-read record. The frame afterwards lets the view catch up before the
    // caller checks it.
    template <typename Packet>
    void feed(const std::vector<char>& body, const std::function<void(GSController*, Packet&)>& handler) {
        Packet p(body.data(), static_cast<int>(body.size()));
        ASSERT_TRUE(p.readData());
        handler(controller(), p);
        frame();
    }
    // The header is parsed by a throwaway packet just to learn the command id; feed then reads the
    // same body from the start as the typed record. 3015 carries nothing the handler needs, so it
    // is not parsed further. An id without a case fails the test.
    void deliver(const std::vector<char>& body) {
        CPacket header(body.data(), static_cast<int>(body.size()));
        header.parseHeader();
        switch (header.commandId) {
            case 3005:
                feed<CmdReceiveJoinRoomSuccess>(body,
                                                [](GSController* c, auto& p) { c->joinRoomSuccess(p); });
                break;
            case 3309:
                feed<DauDitReceiveRoomInfo>(body, [](GSController* c, auto& p) { c->setRoomInfo(p.info); });
                break;
            case 3012:
                feed<DauDitCmdRUpdateAutoStart>(
                    body, [](GSController* c, auto& p) { c->updateAutoStart(p.seconds); });
                break;
            case 3014:
                feed<DauDitCmdStartGame>(body, [](GSController* c, auto& p) { c->startGame(p); });
                break;
            case 3304:
                feed<DauDitReceivePlayerNumbers>(
                    body, [](GSController* c, auto& p) { c->receiveNumber(p.numbers, 0); });
                break;
            case 3015:
                controller()->notiGameEnd();
                frame();
                break;
            case 3900:
                feed<DauDitCmdRInfoTableReconnect>(
                    body, [](GSController* c, auto& p) { c->infoTableReconnect(p); });
                break;
            default:
                FAIL() << header.commandId;
        }
    }

    // Open tiles of the own row, as a string of 0/1 by position.
    std::string opened() const {
        // A tile counts only when it is both opened and visible; "1100001" means positions 0, 1
        // and 6.
        std::string s;
        for (int k = 0; k < GSDeck::kTiles; ++k) {
            GSNumber* tile = seat(0)->getTile(k);
            s += tile->isOpened() && tile->isVisible() ? '1' : '0';
        }
        return s;
    }

    eng::RefPtr<eng::Scene> scene;
};

TEST_F(GSTable, AWholeHandPlaysFromReplayAndTheTableCanAlwaysBeLeft) {
    // Me (banker) in chair 0, Binh and Chi playing, Dung only seated.
    deliver(joinBody(0, {1, 1, 1, 1, 0, 0, 0},
                     {{11, "Me", 1000}, {12, "Binh", 1000}, {13, "Chi", 1000}, {14, "Dung", 1000}}));
    EXPECT_EQ(controller()->getGameState(), GSController::AUTO_START);
    EXPECT_EQ(sentCommands(), (Ints{3002}));
    deliver(Body(3309).byte(0).byte(0));
    EXPECT_TRUE(controller()->isDealer());
    deliver(Body(3012).boolean(false).intv(6));
    EXPECT_TRUE(view()->isCountingDown());

    // Forgets the 3002 sent on joining, so the next check sees only what the start button sends.
    sent.clear();
    view()->btnStartOnClick(nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3013}));

    // Chair 3 is not in the hand, with a false flag and 0 money, so its row below expects neither
    // money nor the peeking mark.
    deliver(startBody(2, 10, {true, true, true, false, false, false, false}, {-100, -200, -300, 0}));
    EXPECT_EQ(controller()->getGameState(), GSController::RUNNING);
    EXPECT_TRUE(view()->isControlShown());
    EXPECT_TRUE(view()->getBetView()->isVisible());
    // The banker chair is not taken from the start record.
    EXPECT_EQ(controller()->getBankerChair(), 0);
    // The own chair 0 shows its money but no peeking mark; only the opponents in the hand, chairs
    // 1 and 2, show both.
    const struct {
        int chair;
        bool money;
        bool peeking;
    } seats[] = {{0, true, false}, {1, true, true}, {2, true, true}, {3, false, false}};
    for (const auto& s : seats) {
        SCOPED_TRACE(s.chair);
        EXPECT_EQ(seat(s.chair)->isMoneyShown(), s.money);
        EXPECT_EQ(seat(s.chair)->isDangNanShown(), s.peeking);
    }

    Body own(3304);
    deliver(shorts(own, {1, 2, 3, 4, 5, 6, 7}));
    // The values land on the tiles in the order sent, so position 6 holds 7, and receiving them
    // opens nothing.
    EXPECT_EQ(seat(0)->getTile(6)->getId(), 7);
    EXPECT_EQ(opened(), "0000000");

    // Opening from both sides, one tile per press, a side that ran past opens nothing more.
    const struct {
        std::function<void(GSGameView*)> press;
        std::string opened;
    } steps[] = {
        {[](GSGameView* v) { v->onBtnLeft(nullptr); }, "1000000"},
        {[](GSGameView* v) { v->onBtnLeft(nullptr); }, "1100000"},
        {[](GSGameView* v) { v->onBtnRight(nullptr); }, "1100001"},
        {[](GSGameView* v) {
             for (int i = 0; i < 10; ++i) v->onBtnLeft(nullptr);
         },
         "1111111"},
    };
    for (const auto& s : steps) {
        s.press(view());
        EXPECT_EQ(opened(), s.opened);
    }
    // Twelve left presses were made in all, yet the index stops at the tile count. The last ten
    // opened positions 2 to 5 and passed 6, already opened from the right.
    EXPECT_EQ(seat(0)->getLeftIndex(), GSDeck::kTiles);

    sent.clear();
    view()->onBtnOpenAll(nullptr);
    // The command goes out even though the presses above have already opened every tile.
    EXPECT_EQ(sentCommands(), (Ints{3324}));
    EXPECT_EQ(seat(0)->getTile(3)->getLabel()->getString(), "4");

    view()->onQuitButtonClick(nullptr);
    // Quitting during a hand only sets a flag. The 3008 is held back until the hand ends, so the
    // sent list does not change yet.
    EXPECT_TRUE(controller()->isLeaveAfterHand());
    EXPECT_EQ(sentCommands(), (Ints{3324}));
    deliver(Body(3015));
    EXPECT_EQ(controller()->getGameState(), GSController::HAND_OVER);
    EXPECT_FALSE(view()->isControlShown());
    EXPECT_FALSE(seat(1)->isDangNanShown());
    EXPECT_EQ(sentCommands(), (Ints{3324, 3008}));
    // A second end record must not send the held-back 3008 again.
    deliver(Body(3015));
    EXPECT_EQ(sentCommands(), (Ints{3324, 3008}));
    // After the hand quitting leaves at once.
    view()->onQuitButtonClick(nullptr);
    EXPECT_EQ(sentCommands(), (Ints{3324, 3008, 3008}));
}

// A digit needs both an opened tile and a showable value: -1 and 12 open to an empty label, and 5
// stays hidden until open is called. Changing the id of an opened tile and opening it again
// replaces the old digit.
TEST_F(GSTable, TilesWithoutAValueNeverShowADigit) {
    GSNumber* none = GSNumber::create(-1);
    none->open();
    EXPECT_EQ(none->getLabel()->getString(), "");
    GSNumber* five = GSNumber::create(5);
    EXPECT_EQ(five->getLabel()->getString(), "");
    five->open();
    EXPECT_EQ(five->getLabel()->getString(), "5");
    five->setId(12);
    five->open();
    EXPECT_EQ(five->getLabel()->getString(), "");
}

}  // namespace
