/*
 * Feeds server bodies to a SocketListener and checks what it asks of screens and services and what
 * it stores in the static value objects. Requests land in one shared list of events, so their
 * order is checked as well as their content. Since the value objects, table pointers, scene stack
 * and socket manager are global state, tests that loop over cases reset what an earlier case may
 * have changed before delivering the next body. The later tests follow commands that also free
 * tables, pop scenes or close the connection.
 */
#include "DispatcherSupport.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/daudit/SocketListenerDauDit.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/table/BaseController.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"

namespace disptest {
namespace {

// Larger than 32 bits can hold (the unsigned limit is 4294967295), so a money field cut to an int
// anywhere on its way would show up as a different number.
constexpr int64_t kBig = 5000000000LL;

// Joins the dispatcher under test with one recording observer, whose calls enter the shared events
// with the prefix "header:".
class DispatcherCommandsTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        dispatcher.addListener(&header);
        // Rows carrying user id 77 concern the player himself, and a row with 78 concerns somebody
        // else. Only the former may change the header's money.
        UserVO::userId = 77;
        UserVO::gold = 1000;
        // This text has a placeholder, so the expected dialog shows the number filled in. Keys
        // given no text here appear in the expectations as the key in square brackets.
        services.texts["c_m3015"] = "Còn %d phút";
    }

    SocketListener dispatcher;
    RecordingObserver header{events, "header"};
};

// The body is held as plain bytes; a Body chain in a row turns into them through its conversion
// operator.
struct CommandCase {
    const char* name;
    std::vector<char> body;
    Events expected;
};

// Rows of {body, what the screens and services are asked, in order}. Commands the lobby does
// not handle, and bodies that do not read, ask nothing of the screens.
TEST_F(DispatcherCommandsTest, CommandTable) {
    // Order matters within a row: 1007 for the own player updates the header before the chip,
    // while 1020 updates the chip first and then reports the old gold of 1000. A list is taken
    // whole or not at all: 8405 announcing 3 entries but carrying 1 yields no message, not one.
    // The short 2004 and 8888 bodies still stop the waiting cover, since a reply that cannot be
    // read must not leave the screen blocked.
    const std::vector<CommandCase> cases = {
        {"68", Body(68), {"dialog:[c_m3021]"}},
        {"2004 kind 4 value 3", Body(2004).byte(4).longv(3), {"cover:stop", "dialog:Còn 7 phút"}},
        {"2004 kind 1", Body(2004).byte(1).longv(0), {"cover:stop", "dialog:[c_m3017]"}},
        {"2004 kind 3", Body(2004).byte(3).longv(0), {"cover:stop", "dialog:[c_m3016]"}},
        {"2004 kind 5", Body(2004).byte(5).longv(0), {"cover:stop", "dialog:[c_m1023]"}},
        {"2004 kind 7", Body(2004).byte(7).longv(0), {"cover:stop", "dialog:[c_m1022]"}},
        {"2004 kind 8", Body(2004).byte(8).longv(0), {"cover:stop", "dialog:[c_m1021]"}},
        {"2004 kind 9", Body(2004).byte(9).longv(0), {"cover:stop"}},
        {"2004 short", Body(2004).byte(4), {"cover:stop"}},
        {"8400", Body(8400).str("An").str("hi").intv(3), {"header:onPublicMessage:An:hi:3"}},
        {"8405",
         Body(8405).intv(2).byte(1).intv(10).str("a").str("x").byte(2).intv(11).str("b").str("y"),
         {"header:onPublicMessage:a:x:10", "header:onPublicMessage:b:y:11"}},
        {"8405 empty", Body(8405).intv(0), {}},
        {"8405 count past the body", Body(8405).intv(3).byte(1).intv(10).str("a").str("x"), {}},
        {"8612", Body(8612).longv(kBig), {"header:onUpdateHuTotalMoney:5000000000"}},
        {"8612 short", Body(8612).intv(1), {}},
        {"8726",
         Body(8726).shortv(1).longv(9).intv(30).str("t").shortv(0).shortv(0).intv(1).intv(2).intv(3).shortv(
             0),
         {"notices:1"}},
        {"1007 own",
         Body(1007).intv(77).byte(0).longv(kBig).longv(0).longv(0).intv(5).intv(6),
         {"header:updatePlayerInfo:5000000000", "chip:77:5000000000:5"}},
        {"1007 other",
         Body(1007).intv(78).byte(0).longv(9).longv(0).longv(0).intv(5).intv(6),
         {"chip:78:9:5"}},
        {"1020",
         Body(1020).intv(77).byte(0).longv(kBig).intv(0),
         {"chip:77:5000000000:0", "header:updatePlayerInfo:1000"}},
        {"1015", Body(1015).str("{\"bets\":[100,500],\"status\":[1,0]}").str("{}"), {"header:onUpdateBet"}},
        {"8888 accepted",
         Body(8888, 0).intv(0).str("Nạp thành công").longv(kBig),
         {"cover:stop", "dialog:Nạp thành công", "header:updatePlayerInfo:5000000000"}},
        {"8889 accepted",
         Body(8889, 0).intv(0).str("ok").longv(5).longv(0),
         {"cover:stop", "dialog:ok", "header:updatePlayerInfo:5"}},
        {"8900 accepted",
         Body(8900, 0).str("ok").longv(6),
         {"cover:stop", "dialog:ok", "header:updatePlayerInfo:6"}},
        {"8901 refused",
         Body(8901, 4).intv(0).str("Không đủ tiền").longv(1),
         {"cover:stop", "dialog:Không đủ tiền"}},
        // A server text is shown as it stands, never taken as a format.
        {"8901 percent text", Body(8901, 4).intv(0).str("%s%n%d").longv(1), {"cover:stop", "dialog:%s%n%d"}},
        {"8888 short", Body(8888, 0).intv(0).str("ok"), {"cover:stop"}},
        {"8902 done",
         Body(8902, 0).intv(0).str("Đã gửi").intv(500).longv(kBig).longv(7),
         {"cover:stop", "header:updatePlayerInfo:5000000000", "dialog:Đã gửi"}},
        {"8902 status 1",
         Body(8902, 0).intv(1).str("no").intv(500).longv(2).longv(3),
         {"cover:stop", "dialog:no"}},
        {"8902 error 2",
         Body(8902, 2).intv(0).str("Sai mật khẩu").intv(0).longv(2).longv(3),
         {"cover:stop", "dialog:Sai mật khẩu"}},
        {"1003", Body(1003).intv(1), {}},
        {"1005", Body(1005).intv(1), {}},
        {"1006", Body(1006).shortv(1).intv(1).str("a").longv(1), {}},
        {"1100", Body(1100).longv(1).intv(2), {}},
        {"2002", Body(2002), {}},
        {"2007", Body(2007).longv(1), {}},
        {"8503", Body(8503), {}},
        {"3005", Body(3005), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Accepted payments and the own 1007 row overwrite the gold. Without this reset the 1020
        // row, which expects 1000, would see the amount left by an earlier row.
        UserVO::gold = 1000;
        deliver(dispatcher, c.body);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(DispatcherCommandsTest, MoneyResultsChangeTheValueObjects) {
    // Error 4 marks a refusal, so the balance carried in the same body must not be taken over.
    deliver(dispatcher, Body(8901, 4).intv(0).str("no").longv(kBig));
    EXPECT_EQ(UserVO::gold, 1000);
    // Here the error byte is 0 and the refusal sits in the status field that follows, so both have
    // to be checked before money changes.
    deliver(dispatcher, Body(8902, 0).intv(1).str("no").intv(500).longv(2).longv(3));
    EXPECT_EQ(UserVO::gold, 1000);
    EXPECT_EQ(UserVO::kgold, 0);
    // The two balances differ by one, so swapping the gold and kgold fields would be noticed.
    deliver(dispatcher, Body(8902, 0).intv(0).str("ok").intv(500).longv(kBig).longv(kBig + 1));
    EXPECT_EQ(UserVO::gold, kBig);
    EXPECT_EQ(UserVO::kgold, kBig + 1);
    EXPECT_EQ(UserVO::amout, 500);
    // 1020 leaves the player's own gold to the next player update.
    deliver(dispatcher, Body(1020).intv(77).byte(0).longv(3).intv(0));
    EXPECT_EQ(UserVO::gold, kBig);
}

TEST_F(DispatcherCommandsTest, PlayerInfoFillsThePlayerAndStoresTheNameOnce) {
    // Fields are written in the order in which they are read. The numbers that are checked differ
    // from one another (42, 12, 34, 9, 4), so a field read from the wrong place gives a wrong
    // value instead of passing by chance.
    std::vector<char> info = Body(1001)
                                 .byte(0)
                                 .byte(0)
                                 .byte(0)
                                 .str("http://a/1.png")
                                 .intv(42)
                                 .str("Ngọc")
                                 .longv(kBig)
                                 .longv(12)
                                 .longv(34)
                                 .intv(0)
                                 .intv(0)
                                 .str("")
                                 .byte(0)
                                 .intv(0)
                                 .intv(9)
                                 .intv(4);
    deliver(dispatcher, info);
    EXPECT_EQ(UserVO::userId, 42);
    EXPECT_EQ(UserVO::name, "Ngọc");
    EXPECT_EQ(UserVO::avatarURL, "http://a/1.png");
    EXPECT_EQ(UserVO::gold, kBig);
    EXPECT_EQ(UserVO::coin, 12);
    EXPECT_EQ(UserVO::exp, 34);
    EXPECT_EQ(UserVO::winCount, 9);
    EXPECT_EQ(UserVO::loseCount, 4);
    EXPECT_EQ(events, (Events{"header:updatePlayerInfo:5000000000"}));
    auto* settings = eng::SettingsStore::getInstance();
    // The defaults passed here, an empty name and avatar 0, differ from the expected values, so a
    // setting that was never written fails the check.
    EXPECT_EQ(settings->getStringForKey("kUserName", ""), "Ngọc");
    EXPECT_EQ(settings->getIntegerForKey("kAvatarID", 0), 1);

    // A stored name stays.
    settings->setStringForKey("kUserName", "Kept");
    settings->setIntegerForKey("kAvatarID", 5);
    // The same body arrives again with values unlike the stored ones. The name guards the avatar
    // too: 5 must not fall back to 1.
    deliver(dispatcher, info);
    EXPECT_EQ(settings->getStringForKey("kUserName", ""), "Kept");
    EXPECT_EQ(settings->getIntegerForKey("kAvatarID", 0), 5);
}

TEST_F(DispatcherCommandsTest, GameConfigurationRebuildsTheChannels) {
    // The three channels differ on purpose. The second has an upper limit beyond 32 bits, no bets
    // and no entry under "chankenh", and the third gives 123 as its maximum, which must not
    // survive as the last channel's limit.
    const std::string json =
        R"({"Channel":{"maxChannel":3,"maxLeaf":7,"maxRoomPerChannel":11,"maxUserPerChannel":12,"limitUser":4,)"
        R"("updateTableTime":5,"updateTopUserTime":60,"timeCreateTableDelay":3,)"
        R"("0":{"name":"A","minGold":0,"maxGold":1000,"bets":[100,500],"leafStart":1,"leafEnd":2,"comission":5,"jackpotLevel":1,"jackpot":9},)"
        R"("1":{"name":"B","minGold":1000,"maxGold":5000000000,"bets":[]},)"
        R"("2":{"name":"C","minGold":5000,"maxGold":123,"bets":[1000]}},)"
        R"("chankenh":{"0":[1,2],"2":[3]}})";
    // If the new channels were appended to the old list instead of replacing it, the size would be
    // 4 and index 0 would be this blank entry.
    RoomVO::channels.push_back(st_channelData{});  // from an earlier configuration
    deliver(dispatcher, Body(1004).str(json));
    // The configuration event carries the length of the text, which shows that the JSON was passed
    // on uncut. The header is told last, when the channels can already be read.
    EXPECT_EQ(events, (Events{"cover:stop", "config:" + std::to_string(json.size()), "header:onGetConfig"}));
    EXPECT_EQ(RoomVO::maxChanel, 3);
    EXPECT_EQ(RoomVO::maxLeaf, 7);
    EXPECT_EQ(RoomVO::maxRoomPerChannel, 11);
    EXPECT_EQ(RoomVO::timeCreateTableDelay, 3);
    ASSERT_EQ(RoomVO::channels.size(), 3u);
    EXPECT_EQ(RoomVO::channels[0].name, "A");
    EXPECT_EQ(RoomVO::channels[0].maxGold, 1000);
    EXPECT_EQ(RoomVO::channels[0].bets, (std::vector<int64_t>{100, 500}));
    EXPECT_EQ(RoomVO::channels[0].jackpot, 9);
    EXPECT_EQ(RoomVO::channels[0].chankenh, (std::vector<int>{1, 2}));
    EXPECT_EQ(RoomVO::channels[1].maxGold, 5000000000LL);
    EXPECT_TRUE(RoomVO::channels[1].chankenh.empty());
    EXPECT_EQ(RoomVO::channels[2].id, 2);
    EXPECT_EQ(RoomVO::channels[2].maxGold, -1);  // the last channel has no upper bound
    EXPECT_EQ(RoomVO::channels[2].chankenh, (std::vector<int>{3}));
}

TEST_F(DispatcherCommandsTest, GameConfigurationFromABrokenOrHostileText) {
    struct Case {
        const char* name;
        std::string json;
        size_t channels;
    };
    // The announced count must not decide how much is built: 2000000000 with one channel present
    // gives one entry. Wrongly typed members still leave their channel in the list, and a missing
    // "0" does not prevent "1" from being counted.
    const std::vector<Case> cases = {
        {"not JSON", "{\"Channel\":", 0},
        {"count past the members", R"({"Channel":{"maxChannel":2000000000,"0":{"name":"A"}}})", 1},
        {"mistyped members", R"({"Channel":{"maxChannel":"2","0":{"name":5,"bets":"x"}},"chankenh":[]})", 1},
        {"missing channel", R"({"Channel":{"maxChannel":2,"1":{"name":"B"},"x":1}})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The count is a static that outlives a case, so it is set back to keep the previous
        // text's number from influencing this one.
        RoomVO::maxChanel = 2;
        deliver(dispatcher, Body(1004).str(c.json));
        // Even text that is not JSON ends with this call, so a screen waiting for the
        // configuration is always told in these cases.
        EXPECT_EQ(events.back(), "header:onGetConfig");
        EXPECT_EQ(RoomVO::channels.size(), c.channels);
    }
}

// Stands in for a game table and counts its own destruction, which is how the tests see that the
// dispatcher deleted it. The counter is held by reference and must outlive the controller.
class TestController : public BaseController {
public:
    explicit TestController(int& freed) : m_freed(freed) {}
    ~TestController() override { ++m_freed; }

private:
    int& m_freed;
};

TEST_F(DispatcherCommandsTest, LeaveConfirmationFreesTheTableAndPopsIt) {
    stackScenes(3);
    int freed = 0;
    // The static pointer takes over ownership, so the test never deletes the controller. Two games
    // are filled at once to show that freeing does not stop at the first table found.
    SocketListenerSAM::gameController = new TestController(freed);
    SocketListenerXocDiaNew::gameController = new TestController(freed);
    deliver(dispatcher, Body(3009));
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(SocketListenerSAM::gameController, nullptr);
    EXPECT_EQ(SocketListenerXocDiaNew::gameController, nullptr);
    EXPECT_EQ(events,
              (Events{"sound:out", "buttons:0", "header:leaveRoomSucess", "header:updatePlayerInfo:1000"}));
    // One of the three stacked scenes is popped, leaving 2; the second confirmation below brings
    // it to 1.
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), 2);

    // Without a table it still pops and tells both.
    events.clear();
    deliver(dispatcher, Body(3009));
    EXPECT_EQ(events,
              (Events{"sound:out", "buttons:0", "header:leaveRoomSucess", "header:updatePlayerInfo:1000"}));
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), 1);
}

// Whichever game's table is open, the leave confirmation frees it.
TEST_F(DispatcherCommandsTest, LeaveConfirmationFreesTheOpenTableOfEveryGame) {
    // Holds the address of each game's static pointer, so the loop can both place a table there
    // and see afterwards that the pointer was reset to null.
    struct Row {
        const char* game;
        BaseController** table;
    };
    const Row rows[] = {
        {"TLMN", &SocketListenerTLMN::gameController},
        {"MB", &SocketListenerMB::gameController},
        {"SAM", &SocketListenerSAM::gameController},
        {"BaCay", &SocketListenerBaCay::gameController},
        {"DauDit", &SocketListenerDauDit::gameController},
        {"XocDiaNew", &SocketListenerXocDiaNew::gameController},
        {"Lieng", &SocketListenerLieng::gameController},
        {"BauCua", &SocketListenerBauCua::gameController},
        {"BaCayNguHanh", &SocketListenerBaCayNguHanh::gameController},
        {"Poker", &SocketListenerPoker::gameController},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.game);
        stackScenes(3);
        // A fresh counter per row makes the expected 1 mean exactly this table: 0 would be a game
        // left out of the cleanup, 2 a double delete.
        int freed = 0;
        *row.table = new TestController(freed);
        deliver(dispatcher, Body(3009));
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(*row.table, nullptr);
    }
}

TEST_F(DispatcherCommandsTest, ServerClosingNoticeSetsTheLeaveReasonAndRereadsTheAccount) {
    // Pairs the notice's error byte with the leave reason it must produce, the requests it causes
    // and the number of scenes left from three.
    struct Case {
        int error;
        int reason;
        Events expected;
        int depth;
    };
    // For the known codes here the reason is the code plus 11, so 3 gives 14 and 6 gives 17, while
    // 9 gives -1. Code 3 tells the header and keeps the three scenes; the others say nothing to it
    // and go back to the bottom scene. Each row still starts the cover and rereads the account.
    const std::vector<Case> cases = {
        {3, 14, {"header:onDisconnectWithReason:[c_m53]", "cover:start:0", "reget"}, 3},
        {0, 11, {"cover:start:0", "reget"}, 1},
        {6, 17, {"cover:start:0", "reget"}, 1},
        {9, -1, {"cover:start:0", "reget"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Scenes left by the previous case would be counted in the depth, so the stack is emptied
        // before three new ones are pushed.
        eng::Director::getInstance()->purge();
        stackScenes(3);
        events.clear();
        // A game id is set for each case, because otherwise the check that it is empty afterwards
        // would prove nothing.
        SocketEV::getInstance()->setGameId("Poker");
        deliver(dispatcher, Body(37, c.error));
        EXPECT_EQ(RoomVO::outRoomReason, c.reason);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), c.depth);
        // The connection is closed at once: the game id goes with it.
        EXPECT_EQ(SocketEV::getInstance()->getGameId(), "");
    }
}

TEST_F(DispatcherCommandsTest, GameInProgressElsewhereClosesAndRereads) {
    SocketEV::getInstance()->setGameId("Samloc");
    deliver(dispatcher, Body(3201));
    // The cover goes up before the account is read again, and the header receives nothing. The
    // emptied game id below shows that the connection was given up too.
    EXPECT_EQ(events, (Events{"cover:start:0", "reget"}));
    EXPECT_EQ(SocketEV::getInstance()->getGameId(), "");
    EXPECT_TRUE(logContains("CMD_IS_PLAYING"));
}

TEST_F(DispatcherCommandsTest, TruncatedBodyIsDroppedWithOneLogLine) {
    // Only two field bytes follow the command header, far fewer than the full body used for 1001
    // above. Nothing may reach the header, since a partly read player must not be shown.
    deliver(dispatcher, Body(1001).byte(0).byte(0));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logContains("SocketListener: packet dropped: command 1001"));
}

}  // namespace
}  // namespace disptest
