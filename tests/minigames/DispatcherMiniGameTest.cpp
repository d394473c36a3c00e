/*
 * Feeds hand-built server bodies to a SocketListener and compares the strings that recording
 * doubles append to one shared `events` list. Because the header, the windows and the tips all
 * write to that list, a single comparison checks both who was told and in what order. One test
 * runs with both windows open. Another opens none, so what a command did shows mainly in the
 * static state of TaiXiuVO and UserVO, and the last sends cut-off bodies that must leave that
 * state alone.
 */
#include "MiniGameBodies.h"
#include "MiniGameSupport.h"

namespace disptest {
namespace {

class DispatcherMiniGameTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        dispatcher.addListener(&header);
        // A known starting balance: the tests that expect the gold to stay untouched compare
        // against this 1000.
        UserVO::gold = 1000;
    }

    // Not part of SetUp, because one test needs the dispatcher without windows. Constructing a
    // view is enough for commands to reach it; it is not added to a scene here.
    void openWindows() {
        tx = new RecordingTaiXiuView(events);
        mp = new RecordingMiniPokerView(events);
    }
    // The views still hold the reference they were created with, so they are released here, before
    // the base fixture goes. A test that opened no windows leaves both pointers null.
    void TearDown() override {
        if (tx) tx->release();
        if (mp) mp->release();
        DispatcherFixture::TearDown();
    }

    SocketListener dispatcher;
    RecordingObserver header{events, "header"};
    RecordingTaiXiuView* tx = nullptr;
    RecordingMiniPokerView* mp = nullptr;
};

// The three lists at the end are columns, one per die, not one list per game: the first game is
// 1+3+5 = 9 and the second 2+4+6 = 12.
Body gameInfo(bool gold, int turnType) {
    Body b(8502);
    b.intv(4711).intv(turnType).shortv(2).intv(1).intv(2).shortv(2).longv(kBig).longv(5).byteList({0, 1});
    // The dice follow a 32-bit count of 3, while the own bets before them follow a 16-bit count of
    // 2.
    b.intv(20).shortv(2).intv(0).intv(0).intv(3).byte(1).byte(2).byte(3).boolean(gold);
    // The long is in the body only when the flag before it is true. kBig + 1 tells this gold apart
    // from the kBig that 8501 brings.
    if (gold) b.longv(kBig + 1);
    b.boolean(true).byteList({1, 2}).byteList({3, 4}).byteList({5, 6});
    return b;
}

// 8501 of game 9 that carries the gold (kBig) and the side totals 11 and 22.
std::vector<char> resultWithGold() {
    return Body(8501)
        .intv(9)
        .str("d")
        .str("t")
        .byteList({6, 6, 6})
        .byte(0)
        .intv(100)
        .intv(0)
        .intv(190)
        .longv(kBig)
        .longv(11)
        .longv(22);
}

// An empty `expected` means that the command must reach nobody.
struct Case {
    const char* name;
    std::vector<char> body;
    Events expected;
};

// Rows of {body, what the windows, screens and services are handed, in order}, with both
// windows open.
TEST_F(DispatcherMiniGameTest, CommandsReachTheOpenWindows) {
    openWindows();
    // The order of the rows matters, because the stored state carries over from row to row. The
    // 8501 row leaves turn type 2, which "8502 gold" reports as stored:2; that row stores 3, which
    // "8502 no gold" then reports as stored:3.
    const std::vector<Case> cases = {
        // The result is reset before the window hears of the new phase.
        {"8500", Body(8500).intv(30).intv(1), {"tx:setTurn:1:30:0 result:-1"}},
        // The gold first, so that the header shows the new value.
        {"8501", resultWithGold(), {"header:updatePlayerInfo:5000000000", "tx:canKeo:11:22"}},
        // The window still sees the previous turn type.
        {"8502 gold",
         gameInfo(true, 3),
         {"header:updatePlayerInfo:5000000001", "tx:updateView:4711:3:1:4711:3 stored:2"}},
        {"8502 no gold", gameInfo(false, 1), {"tx:updateView:4711:3:1:4711:1 stored:3"}},
        {"8505",
         Body(8505).intv(1).intv(1).str("d").str("t").byteList({1, 2, 3}).byte(1).intv(1).intv(0).intv(0),
         {"tx:reloadHistory:1"}},
        {"8506", Body(8506).str("Hết giờ đặt cược"), {"tip:Hết giờ đặt cược"}},
        // The wire has the seconds first; the buttons take the phase first.
        {"8507", Body(8507).intv(10).intv(1).byte(0), {"overview:1:10:0"}},
        {"8507 no result", Body(8507).intv(10).intv(2).byte(255), {"overview:2:10:-1"}},
        {"8513", Body(8513).intv(1).intv(5).str("An").str("hi"), {"tx:chat:An=hi"}},
        {"8514",
         Body(8514).intv(2).intv(5).str("An").str("a").intv(6).str("Bo").str("b"),
         {"tx:chat:An=a:Bo=b"}},
        {"8720", miniPokerRoll(), {"mp:roll:321:1000:7:5000000000:5:Tứ quý"}},
        {"8721", Body(8721).shortv(1).intv(1).intv(2).intv(3).str("x").byteList({1}), {"mp:history:1"}},
        {"8722", Body(8722).shortv(3).longv(1).longv(kBig).longv(3), {"mp:jackpot:1:5000000000:3"}},
        {"8722 empty", Body(8722).shortv(0), {"mp:jackpot"}},
        {"8722 count past the body", Body(8722).shortv(4).longv(1), {}},
        {"8723", Body(8723).shortv(1).shortv(0).byte(1).shortv(0).shortv(0), {"mp:config:1"}},
        {"8724", Body(8724).byte(1), {"mp:rollFailed:1"}},
        {"8725", Body(8725).shortv(1).intv(0).intv(1).longv(2).str("t").shortv(0).str("n"), {"mp:rank:1"}},
        {"8725 short", Body(8725).shortv(1).intv(0), {}},
        {"8504", Body(8504), {}},
        // Commands read without a class of their own: a short body reaches no window.
        {"8500 short", Body(8500).intv(30), {}},
        {"8506 short", Body(8506).shortv(5).byte('x'), {}},
        {"8507 short", Body(8507).intv(10).intv(1), {}},
        {"8722 negative count", Body(8722).shortv(-1), {}},
        {"8724 short", Body(8724), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the recorded events start afresh for each row; TaiXiuVO and UserVO keep what
        // earlier rows stored.
        events.clear();
        deliver(dispatcher, c.body);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(DispatcherMiniGameTest, WithoutWindowsTheStoredStateStillChanges) {
    deliver(dispatcher, Body(8500).intv(30).intv(1));
    EXPECT_EQ(TaiXiuVO::turnType, 1);
    EXPECT_EQ(TaiXiuVO::timeBet, 30);
    deliver(dispatcher, gameInfo(false, 3));
    EXPECT_EQ(TaiXiuVO::turnType, 3);
    EXPECT_EQ(TaiXiuVO::gameInfo.gameNumber, 4711);
    EXPECT_EQ(TaiXiuVO::gameInfo.sums, (std::vector<int8_t>{9, 12}));
    EXPECT_EQ(TaiXiuVO::gameResult.dice, (std::vector<int8_t>{1, 2, 3}));
    EXPECT_EQ(UserVO::gold, 1000);  // no gold field: untouched, nobody told
    deliver(dispatcher, resultWithGold());
    EXPECT_EQ(UserVO::gold, kBig);
    EXPECT_EQ(TaiXiuVO::gameResult.gameNumber, 9);
    EXPECT_EQ(TaiXiuVO::gameResult.win, 190);
    // The 8501 body has no turn type field: the arrival of a result itself moves the stored type
    // from 3 to 2.
    EXPECT_EQ(TaiXiuVO::turnType, 2);
    deliver(dispatcher, Body(8505)
                            .intv(2)
                            .intv(1)
                            .str("")
                            .str("")
                            .byteList({})
                            .byte(0)
                            .intv(0)
                            .intv(0)
                            .intv(0)
                            .intv(2)
                            .str("")
                            .str("")
                            .byteList({})
                            .byte(1)
                            .intv(0)
                            .intv(0)
                            .intv(0));
    EXPECT_EQ(TaiXiuVO::history.size(), 2u);
    deliver(dispatcher, Body(8506).str("x"));  // no window: no toast
    // A complete body, so its silence comes from the missing window and not from a refused read.
    deliver(dispatcher, Body(8720).intv(1).byte(1).longv(1).byte(0).byteList({}).intv(1).str(""));
    // The list was not cleared since the start of the test, so this also shows that the other
    // commands told nobody. The one entry is the gold of the 8501.
    EXPECT_EQ(events, (Events{"header:updatePlayerInfo:5000000000"}));
    // A new phase clears the stored result.
    deliver(dispatcher, Body(8500).intv(30).intv(1));
    EXPECT_EQ(TaiXiuVO::gameResult.gameNumber, -1);
    EXPECT_EQ(TaiXiuVO::gameResult.side, -1);
    EXPECT_TRUE(TaiXiuVO::gameResult.dice.empty());
}

TEST_F(DispatcherMiniGameTest, AFailedReadChangesNothing) {
    openWindows();
    // Two bettor counts are promised and one is sent, so the read fails after the game number and
    // turn type were already read. Neither may reach the stored state.
    deliver(dispatcher, Body(8502).intv(1).intv(1).shortv(2).intv(1));
    deliver(dispatcher, Body(8500).intv(30));
    deliver(dispatcher, Body(8501).intv(9).str("d"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(TaiXiuVO::turnType, -1);
    EXPECT_EQ(TaiXiuVO::gameInfo.gameNumber, -1);
    EXPECT_EQ(UserVO::gold, 1000);
    EXPECT_TRUE(logContains("MiniGameCommands: packet dropped: command 8502"));
}

}  // namespace
}  // namespace disptest
