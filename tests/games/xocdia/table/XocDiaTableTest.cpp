#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/frame/TableFrameSupport.h"
#include "games/xocdia/SocketListenerXocDia.h"
#include "games/xocdia/XocDiaCmdRInfoTableReconnect.h"
#include "games/xocdia/XocDiaCmdRRequestViewInfo.h"
#include "games/xocdia/XocDiaCommandIds.h"
#include "games/xocdia/XocDiaController.h"
#include "games/xocdia/XocDiaControllerView.h"
#include "games/xocdia/XocDiaNotifyGameResult.h"
#include "games/xocdia/XocDiaReceiveBet.h"
#include "games/xocdia/XocDiaReceiveGameStart.h"
#include "games/xocdia/XocDiaReceiveReBet.h"
#include "games/xocdia/XocDiaReceiveRoomInfo.h"
#include "games/xocdia/XocDiaReceiveTraLaiTienTaiCua.h"
#include "games/xocdia/XocDiaRoad.h"
#include "support/GamePacketFixtures.h"
#include "support/ModuleTest.h"

using namespace gamepackets;
namespace ids = XocDiaCommandIds;

namespace {

// Records each step the controller asks of the screen.
class RecordingView : public XocDiaControllerView {
public:
    std::vector<std::string> calls;
    std::vector<std::string> tips;
    void note(const std::string& s) { calls.push_back(s); }

    void setTableInfo(int64_t, int32_t) override { note("tableInfo"); }
    void addPlayer(const st_PlayerFull& r) override { note("add" + std::to_string(r.chair)); }
    void setUserView(int c) override { note("viewer" + std::to_string(c)); }
    void kickGame(int c, int) override { note("kick" + std::to_string(c)); }
    void playerLeaveRoom(int c) override { note("leave" + std::to_string(c)); }
    // Overrides with an empty body leave no trace, so the exact list comparisons on calls do not
    // depend on whether the controller makes these requests.
    void updateBtnStart() override {}
    void resetTableStt() override {}
    void showStt(int) override {}
    void setTime(int32_t s) override { note("time" + std::to_string(s)); }
    void autoStartGame(int32_t) override { note("autoStart"); }
    void startGame(int32_t, const std::vector<bool>&, bool) override { note("start"); }
    void betStart(int32_t s) override { note("betStart" + std::to_string(s)); }
    void notiPlayerBet(const XocDiaReceiveBet& p) override { note("bet" + std::to_string(p.door)); }
    void notiPlayerReBet(const XocDiaReceiveReBet&) override { note("rebet"); }
    void notiBanCaiStart(int32_t) override { note("selling"); }
    void notiBanCua(int d) override { note("sold" + std::to_string(d)); }
    void caiCan() override { note("caiCan"); }
    void notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua&) override { note("refund"); }
    void showResult(const XocDiaNotifyGameResult& p) override { note("result" + std::to_string(p.result)); }
    void notiGameEnd() override { note("end"); }
    void requestViewInfo(const XocDiaCmdRRequestViewInfo&) override { note("viewInfo"); }
    void setHistory(const std::vector<int>& r) override { note("road" + std::to_string(r.size())); }
    void updateRoomInfo(const st_XocDiaRoomInfo&) override { note("room"); }
    void setGoldOnSlot(const std::vector<int>&, const std::vector<int32_t>&) override {}
    void setBetOnSlot(const std::vector<int>&, const std::vector<int32_t>&) override {}
    void setBtnRegsiterHostStt(int) override {}
    void updatePlayerGold(int, int64_t) override {}
    void showChat(int, int, const std::string&) override {}
    void showEmoticon(int, int) override {}
    // Both kinds of tip go into one list, so a count of tips covers either route to the screen.
    void showTip(const std::string& t) override { tips.push_back(t); }
    void showCentreTip(const std::string& t) override { tips.push_back(t); }
};

// A stand-in table screen: a node holding the controller the listener takes over.
class StandInView : public eng::Node {
public:
    // This must stay declared before controller: members are initialised in declaration order, and
    // the recorder has to exist when the controller receives its address.
    RecordingView view;
    XocDiaController* controller = new XocDiaController(&view);
};

// Writes a join reply whose seat count is the length of statuses. A chair with status 0 is written
// as empty with player id -1, and any other gets id 100 plus its chair and 5000 gold: {1, 1, 0}
// gives ids 100, 101, -1. The writes follow the packet's field order, so they cannot be
// rearranged.
Body joinBody(int myChair, const std::vector<int>& statuses) {
    Body b(ids::kJoinRoom);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(kBigGold).byte(0).intv(0).intv(4).byte(0);
    b.byteList(statuses);
    b.shortv(static_cast<int>(statuses.size()));
    for (size_t c = 0; c < statuses.size(); ++c)
        player(b, statuses[c] ? static_cast<int32_t>(100 + c) : -1, "P" + std::to_string(c), 5000, 0);
    b.intv(0).boolean(false).byte(0).byteList({});
    return b;
}

// The chair int goes into the body only when banker is true. With false the chair argument is
// ignored and the body is four bytes shorter, which the reader has to notice from the leading
// boolean.
Body gameStart(bool banker, int chair, int seconds, const std::vector<bool>& playing) {
    Body b(ids::kGameStart);
    b.boolean(banker);
    if (banker) b.intv(chair);
    b.intv(0).intv(seconds);
    boolList(b, playing);
    return b;
}

// Writes a three-seat table in which ownStatus belongs to chair 0 and the other two seats are
// fixed at 3 and 1. The callers therefore pass myChair 0, so that the status they vary is the
// viewer's own. The error goes to the packet's header, not into the body.
Body reconnect(int error, int phase, int myChair, int ownStatus, int step) {
    Body b(ids::kReconnect, error);
    std::vector<int> statuses = {ownStatus, 3, 1};
    b.byteList(statuses).shortv(3);
    for (int c = 0; c < 3; ++c) player(b, 100 + c, "P", 1000, 0);
    b.byte(0).longv(1000).intv(2).byte(phase).byte(0).byte(0).byte(0).byte(myChair).byte(1).byte(step).intv(
        12);
    // Two door entries follow the count: door 5 with 100 and 900, then door 9 with 1 and 1. Door 9
    // is there to be dropped by the reader.
    b.byte(2).byte(5).intv(100).intv(900).byte(9).intv(1).intv(1);
    return b;
}

class XocDiaTableTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The factory is static but captures this fixture, and it stores the node it builds in
        // stand so that tests can reach the recorder. TearDown has to reset it, or a later test
        // could call into a destroyed fixture.
        SocketListenerXocDia::sceneFactory = [this] {
            eng::Scene* scene = eng::Scene::create();
            stand = new StandInView();
            stand->autorelease();
            scene->addChild(stand, 1, SocketListenerXocDia::kViewTag);
            return scene;
        };
        // A node of any other type yields null here instead of a wrongly cast controller.
        SocketListenerXocDia::controllerOf = [](eng::Node* n) -> BaseController* {
            auto* v = dynamic_cast<StandInView*>(n);
            return v ? v->controller : nullptr;
        };
    }
    void TearDown() override {
        // The table is closed while the fixture and its scene support still exist, then the
        // factory is reset, and the base class is torn down last.
        SocketListenerXocDia::closeTable("");
        SocketListenerXocDia::resetSceneFactory();
        TableTest::TearDown();
    }
    // The header is parsed before the listener sees the packet. The packet is a local, so it lasts
    // only for this call.
    void deliver(const std::vector<char>& body) {
        CPacket p(body.data(), static_cast<int>(body.size()));
        p.parseHeader();
        listener.onReceived(&p);
    }
    // Call this only after a packet has opened a table: stand is null until the factory has run,
    // as the first test checks.
    std::vector<std::string>& calls() { return stand->view.calls; }

    SocketListenerXocDia listener;
    StandInView* stand = nullptr;
};

TEST_F(XocDiaTableTest, OnlyAJoinOrARestoreOpensTheTable) {
    const Body bet = Body(ids::kBet).byte(1).intv(500).byte(5).byte(1).longv(kBigGold);
    // With no table open a bet is dropped: it creates neither a controller nor a scene.
    deliver(bet);
    EXPECT_EQ(SocketListenerXocDia::controller(), nullptr);
    EXPECT_EQ(stand, nullptr);
    deliver(joinBody(0, {1, 1, 0}));
    ASSERT_NE(SocketListenerXocDia::controller(), nullptr);
    deliver(bet);
    deliver(Body(ids::kBet).byte(1).intv(500).byte(9).byte(1).longv(1));  // no such door
    // The list is exact. Chair 2 has status 0 and so adds no player, and of the three bets
    // delivered only the valid one after the join is recorded.
    EXPECT_EQ(calls(), (std::vector<std::string>{"tableInfo", "add0", "add1", "bet5"}));
    EXPECT_EQ(SocketListenerXocDia::controller()->getGameState(), XocDiaController::kAutoStart);

    // A second join goes to the open table without a new scene.
    StandInView* first = stand;
    deliver(joinBody(1, {1, 1, 1}));
    EXPECT_EQ(stand, first);
    // The open controller takes the new chair from the second join, moving from 0 to 1, although
    // its scene stays.
    EXPECT_EQ(SocketListenerXocDia::controller()->getMyChair(), 1);
}

TEST_F(XocDiaTableTest, JoinAndReconnectGiveTheRoundStates) {
    struct Row {
        const char* name;
        std::vector<char> body;
        int state;
        std::vector<int> sentCommands;
    };
    // For a join, the number of seated players and the viewer's own status choose the state: one
    // player waits, two start the countdown, and own status 5 means watching, which also asks for
    // the view info. For a restore in phase 1, own status 3 gives a running round and 1 a round
    // watched from outside. Phase 2 gives waiting, and a header error gives waiting plus a leave
    // request.
    const Row rows[] = {
        {"alone", joinBody(0, {1}), XocDiaController::kWaiting, {}},
        {"two seated", joinBody(0, {1, 1}), XocDiaController::kAutoStart, {}},
        {"watching three", joinBody(2, {1, 1, 5}), XocDiaController::kOver, {ids::kViewInfoRequest}},
        {"restore in the round", reconnect(0, 1, 0, 3, 3), XocDiaController::kRunning, {}},
        {"restore watching the round", reconnect(0, 1, 0, 1, 7), XocDiaController::kRunningNotIn, {}},
        {"restore after the round", reconnect(0, 2, 0, 1, 0), XocDiaController::kWaiting, {}},
        {"restore refused", reconnect(1, 1, 0, 3, 3), XocDiaController::kWaiting, {ids::kUserExit}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a fresh table, because a join delivered to an open one is handled by the
        // existing controller. Clearing sent keeps one row's requests out of the next row's
        // comparison.
        SocketListenerXocDia::closeTable("");
        sent.clear();
        deliver(row.body);
        ASSERT_NE(SocketListenerXocDia::controller(), nullptr);
        EXPECT_EQ(SocketListenerXocDia::controller()->getGameState(), row.state);
        EXPECT_EQ(sentCommands(), row.sentCommands);
    }
}

TEST_F(XocDiaTableTest, QuitDuringARoundWaitsForItsEndOrLeavesAtOnce) {
    deliver(joinBody(0, {1, 1}));
    XocDiaController* c = SocketListenerXocDia::controller();
    deliver(Body(ids::kAutoStart).boolean(true).intv(5));
    deliver(gameStart(false, 0, 10, {true, true}));
    EXPECT_EQ(c->getGameState(), XocDiaController::kRunning);
    // The start packet carries no banker, so the chair becomes the no-banker constant and the
    // viewer cannot be the dealer.
    EXPECT_EQ(c->getRoomInfo().bankerChair, XocDiaController::kBankerNone);
    EXPECT_FALSE(c->isDealer());

    // A press during a round only flips a pending wish to leave. Two presses cancel out, so the
    // round's end sends nothing; the single press in the next round leaves one exit request after
    // its end.
    c->onQuitPressed();
    c->onQuitPressed();
    deliver(Body(ids::kGameEnd));
    EXPECT_TRUE(sentCommands().empty());  // toggled off: stays
    deliver(gameStart(false, 0, 10, {true, true}));
    c->onQuitPressed();
    deliver(Body(ids::kGameEnd));
    EXPECT_EQ(sentCommands(), (std::vector<int>{ids::kUserExit}));

    // A restored player in the round cannot leave at once either.
    SocketListenerXocDia::closeTable("");
    // The first half has left an exit request in sent, which would spoil the emptiness check
    // below.
    sent.clear();
    deliver(reconnect(0, 1, 0, 3, 3));
    EXPECT_FALSE(SocketListenerXocDia::controller()->onQuitPressed());
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(XocDiaTableTest, BankerChangeTipsOnceAndSendersWriteTheirInts) {
    deliver(joinBody(0, {1, 1, 1}));
    XocDiaController* c = SocketListenerXocDia::controller();
    deliver(gameStart(true, 2, 10, {true, true, true}));
    deliver(Body(ids::kGameEnd));
    // The second round has the same banker in chair 2, so it adds no tip and the total stays at
    // one. A tip belongs to a change of banker, not to each round start.
    deliver(gameStart(true, 2, 10, {true, true, true}));
    EXPECT_EQ(stand->view.tips.size(), 1u);
    EXPECT_TRUE(c->isDealer() == false && c->getRoomInfo().bankerChair == 2);

    c->sendBet(5, 1);
    c->sendBanCua(6);
    c->sendReBet();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command, ids::kBet);
    // Ints go out as four bytes with the high byte first, in argument order: 5 becomes 0, 0, 0, 5
    // and then 1 becomes 0, 0, 0, 1. A repeat bet carries no payload at all.
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0, 1}));
    EXPECT_EQ(sent[1].payload, (std::vector<uint8_t>{0, 0, 0, 6}));
    EXPECT_TRUE(sent[2].payload.empty());

    // Chairs outside the table change nothing.
    deliver(Body(ids::kUserExit).byte(9));
    // Chair 1 is occupied, so this one does count: three seated players become two, while the
    // packet for chair 9 before it took nobody away.
    deliver(Body(ids::kUserExit).byte(1));
    EXPECT_EQ(c->numPlayerSit(), 2);
}

class XocDiaRefusals : public testsupport::ModuleTest {};

TEST_F(XocDiaRefusals, TipTexts) {
    struct Row {
        bool reg;
        int code;
        std::string expected;
    };
    // Code 4 with reg false gives an empty text, meaning nothing to show. The other rows expect
    // the message key followed by the code, whichever value reg has.
    const Row rows[] = {
        {false, 4, ""},
        {false, 7, "notiRegisterFail 7"},
        {false, 2, "notiRegisterFail 2"},
        {true, 9, "notiRegisterFail 9"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(XocDiaController::refusalText(row.reg, row.code, 5000000), row.expected) << row.code;
    // Only the digit 5 is looked for, so the check holds however the amount of 5000000 is
    // shortened or grouped in the text.
    EXPECT_NE(XocDiaController::refusalText(true, 1, 5000000).find("5"), std::string::npos);
}

TEST(XocDiaPackets, OptionalFieldsFloatsAndBounds) {
    // 3309 without a banker has no banker byte; the ratios keep their float bits.
    Body room(ids::kRoomInfo);
    // After a false boolean the next byte is the spare one, so 7 must land in spareByte and the
    // banker chair must stay -1. Reading a chair here would shift every later field by one byte.
    room.boolean(false).byte(7).intv(5000000).intv(1).intv(2);
    // These are IEEE 754 bit patterns sent as ints: 1.0, 1.5 and 3.0. They must be reinterpreted,
    // not converted, to give the big-door ratio 1.0 for door 6, ratio014 1.5 and the ratio 3.0 for
    // door 3. Door 7 does not exist and gets 0.
    room.intv(0x3F800000).intv(0x3FC00000).intv(0x40400000);
    intList(room, {100, 500, 1000, 5000, 10000});
    room.byte(4).byte(0).byte(4).byte(9).byte(2);
    auto r = readBody<XocDiaReceiveRoomInfo>(room);
    EXPECT_FALSE(r.info.hasBanker);
    EXPECT_EQ(r.info.bankerChair, -1);
    EXPECT_EQ(r.info.spareByte, 7);
    EXPECT_EQ(r.info.bankerGold, 5000000);
    EXPECT_FLOAT_EQ(r.info.ratio014, 1.5f);
    EXPECT_FLOAT_EQ(r.info.getHs(3), 3.0f);
    EXPECT_FLOAT_EQ(r.info.getHs(6), 1.0f);
    EXPECT_EQ(r.info.getHs(7), 0.0f);
    EXPECT_EQ(r.info.coinUnit(), 1000);
    EXPECT_EQ(r.road, (std::vector<int>{0, 4, 2}));  // 9 is no result
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaReceiveRoomInfo>(room));

    Body banker(ids::kRoomInfo);
    // With true, the chair byte 3 comes before the spare byte. The closing short 0 and byte 0 are
    // an empty chip list and an empty road.
    banker.boolean(true).byte(3).byte(0).intv(0).intv(0).intv(0).intv(0).intv(0).intv(0).shortv(0).byte(0);
    EXPECT_EQ(readBody<XocDiaReceiveRoomInfo>(banker).info.bankerChair, 3);

    auto s = readBody<XocDiaReceiveGameStart>(gameStart(false, 0, 10, {true, false}));
    EXPECT_EQ(s.seconds, 10);
    EXPECT_EQ(s.playing, (std::vector<bool>{true, false}));
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaReceiveGameStart>(gameStart(true, 4, 10, {true})));

    Body result(ids::kGameResult);
    // The banker's part ends in -300 and the second bettor's in -50, so net amounts must be read
    // as signed. The byte 2 after the banker counts the bettors.
    result.byte(2).boolean(true).byte(1).intv(0).intv(-300).byte(2);
    result.byte(0).intv(100).intv(200).byte(2).intv(50).intv(-50);
    auto g = readBody<XocDiaNotifyGameResult>(result);
    EXPECT_EQ(g.banker.net, -300);
    ASSERT_EQ(g.bettors.size(), 2u);
    EXPECT_EQ(g.bettors[1].net, -50);
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNotifyGameResult>(result));

    Body rebet(ids::kReBet);
    // The two entries are door 5 and door 12. Door 12 is dropped together with its total, which
    // keeps doors and totals parallel.
    rebet.byte(1).intv(700).byte(2).byte(5).longv(kBigGold).byte(12).longv(1);
    auto rb = readBody<XocDiaReceiveReBet>(rebet);
    EXPECT_EQ(rb.doors, (std::vector<int>{5}));
    EXPECT_EQ(rb.totals, (std::vector<int64_t>{kBigGold}));

    Body view(ids::kViewInfo);
    view.byte(1);
    boolList(view, {true});
    // Doors and totals arrive as separate lists here, so dropping door 8 must also drop the 20 at
    // the same index. Otherwise door 6 would be paired with 20 instead of 30.
    view.byteList({5, 8, 6});
    intList(view, {10, 20, 30});
    view.byte(3).intv(7);
    auto v = readBody<XocDiaCmdRRequestViewInfo>(view);
    EXPECT_EQ(v.doors, (std::vector<int>{5, 6}));
    EXPECT_EQ(v.totals, (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(v.seconds, 7);
    // A leading 0 byte may end the body, and the door list is then empty.
    EXPECT_TRUE(readBody<XocDiaCmdRRequestViewInfo>(Body(ids::kViewInfo).byte(0)).doors.empty());

    EXPECT_TRUE(onlyWholeBodyReads<XocDiaCmdRInfoTableReconnect>(reconnect(0, 1, 0, 3, 3)));
    auto rc = readBody<XocDiaCmdRInfoTableReconnect>(reconnect(0, 1, 0, 3, 3));
    ASSERT_EQ(rc.doorBets.size(), 1u);  // door 9 skipped
    EXPECT_EQ(rc.doorBets[0].total, 900);
    EXPECT_EQ(rc.step, 3);

    Body tra(ids::kTraLaiTien);
    // No field is checked after this read; the case covers only that the reader returns when no
    // entries follow the count.
    tra.byte(5).intv(1000).byte(200);  // count larger than the body
    readBody<XocDiaReceiveTraLaiTienTaiCua>(tra, false);
}

}  // namespace

namespace {

TEST(XocDiaCoins, CountsAndRoad) {
    st_XocDiaRoomInfo room;
    room.chips = {100, 500, 1000, 5000, 10000};
    room.ratioBig = 1.0f;
    room.ratio014 = 1.0f;
    room.ratio23 = 3.0f;
    struct Row {
        std::vector<int32_t> chips;
        bool refund;
        int64_t amount;
        int door;
        int coins;
    };
    // The third chip, 1000, is the coin unit. A refund of 50000 would be 50 coins and is capped at
    // 20, while 100 gives less than one and is raised to 3. A payout multiplies by the door's
    // ratio first: 4000 on door 2 is 4000 * 3 / 1000 = 12, and 100000 on door 5 would be 100,
    // capped at 25. With a missing or zero third chip no division is possible and the count is 3.
    const Row rows[] = {
        {room.chips, true, 50000, 0, 20},   {room.chips, true, 5000, 0, 5},
        {room.chips, true, 100, 0, 3},      {room.chips, false, 100, 5, 3},
        {room.chips, false, 100000, 5, 25}, {room.chips, false, 4000, 2, 12},
        {{100, 500}, true, 50000, 0, 3},    {{100, 500, 0}, false, 100000, 5, 3},
    };
    for (const Row& row : rows) {
        st_XocDiaRoomInfo r = room;
        r.chips = row.chips;
        EXPECT_EQ(row.refund ? r.refundCoins(row.amount) : r.payoutCoins(row.amount, row.door), row.coins)
            << row.amount << " chips " << row.chips.size();
    }

    std::vector<int> twenty;
    // The values repeat 0 to 4, and the road keeps the last 15 of them. It therefore starts at
    // index 5, where 5 % 5 is 0, and ends at index 19, where 19 % 5 is 4.
    for (int i = 0; i < 20; ++i) twenty.push_back(i % 5);
    const std::vector<int> road = XocDiaRoad::from(twenty);
    ASSERT_EQ(road.size(), 15u);
    EXPECT_EQ(road.front(), 0);  // the sixth result of the twenty
    EXPECT_EQ(road.back(), 4);
}

}  // namespace
