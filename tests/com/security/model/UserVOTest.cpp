/*
 * Checks the player's stored settings and logout, and the start, reset and sorting rules of the
 * room and dice game values. The UserVO tests use the ModelTest fixture, where restart reopens the
 * settings file to tell stored values from those held in memory. The RoomVO and TaiXiuVO tests use
 * plain TEST without that fixture, so those that change static values tidy up themselves.
 */
#include "ModelFixture.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/network/DisconnectDetector.h"
#include "engine/scene/Director.h"

namespace {

using UserVOTest = ModelTest;

TEST_F(UserVOTest, StoredSettingsDefaults) {
    UserVO::name = "An";
    EXPECT_EQ(UserVO::getToken(), "");
    EXPECT_EQ(UserVO::getAvatarId(), 3);
    // With no stored user name the getter falls back to UserVO::name.
    EXPECT_EQ(UserVO::getUserName2(), "An");
    EXPECT_EQ(UserVO::getNotificationToken(), "");
    EXPECT_FALSE(UserVO::isSendNotiTokenCompleted());
}

TEST_F(UserVOTest, StoredSettingsSurviveARestart) {
    UserVO::setToken("tok-123");
    UserVO::setNotificationToken("push-1");
    UserVO::setNotiTokenIsSended(true);
    // Written straight to the store under the keys that the getters read.
    eng::SettingsStore::getInstance()->setStringForKey(UserVO::kKeyUserName, "Nguy\xe1\xbb\x85n");
    eng::SettingsStore::getInstance()->setIntegerForKey(UserVO::kKeyAvatarId, 7);
    EXPECT_TRUE(UserVO::gcmToken.empty()) << "storing the push token leaves the member";

    restart();
    // Differs from the stored name, so the fallback to this member would show up below.
    UserVO::name = "someone else";
    EXPECT_EQ(UserVO::getToken(), "tok-123");
    EXPECT_EQ(UserVO::getUserName2(), "Nguy\xe1\xbb\x85n");
    EXPECT_EQ(UserVO::getAvatarId(), 7);
    EXPECT_TRUE(UserVO::isSendNotiTokenCompleted());
    EXPECT_EQ(UserVO::getNotificationToken(), "push-1");
    // Filled by the getNotificationToken call just above, which copies the stored token into the
    // member; the order of the two checks matters.
    EXPECT_EQ(UserVO::gcmToken, "push-1");
}

TEST_F(UserVOTest, NotificationTokenMemberWins) {
    UserVO::setNotificationToken("stored");
    UserVO::gcmToken = "from-host";
    EXPECT_EQ(UserVO::getNotificationToken(), "from-host");
}

TEST_F(UserVOTest, LogoutForgetsTheSession) {
    // Everything set from here to the logout differs from its start value, so a value that logout
    // forgets to clear fails a check below.
    UserVO::setToken("tok");
    UserVO::avatarURL = "http://127.0.0.1/a.png";
    UserVO::enableDT = true;
    NewsVO::notifyIds = {1, 2};
    NewsVO::notifyData.push_back(st_newsdata());
    NewsVO::event_rewards[3] = false;
    NewsVO::isRequestListNotify = true;
    EmailVO::emailData.push_back(st_emaildata());
    EmailVO::isRequestListEmail = true;
    DisconnectDetector::getInstance()->start();

    UserVO::logout();

    EXPECT_FALSE(DisconnectDetector::getInstance()->isRunning());
    DisconnectDetector::destroyInstance();
    eng::Director::getInstance()->purge();

    EXPECT_EQ(UserVO::getToken(), "");
    // The first check sees the store in memory; after reopening the file the token must be gone
    // from disk too.
    restart();
    EXPECT_EQ(UserVO::getToken(), "");
    EXPECT_EQ(UserVO::avatarURL, "");
    EXPECT_FALSE(UserVO::enableDT);
    EXPECT_TRUE(NewsVO::notifyIds.empty());
    EXPECT_TRUE(NewsVO::notifyData.empty());
    EXPECT_TRUE(NewsVO::event_rewards.empty());
    EXPECT_FALSE(NewsVO::isRequestListNotify);
    EXPECT_TRUE(EmailVO::emailData.empty());
    EXPECT_FALSE(EmailVO::isRequestListEmail);
}

TEST(RoomVOState, LeaveReasonStartsAtNone) {
    EXPECT_EQ(RoomVO::outRoomReason, -2);
}

TEST(RoomVOState, ChannelIndexOutOfRangeChangesNothing) {
    // The channels are static and no fixture resets them, so the test clears them before and
    // after.
    RoomVO::clearAllChanel();
    st_channelData ch;
    ch.tables = {{2, 500, 1}, {1, 100, 3}, {3, 300, 2}};
    RoomVO::channels.push_back(ch);
    // There is one channel, so 1, -1 and 5 are all out of range; the tables must keep the order in
    // which they were given.
    RoomVO::sortByStakeDesc(1);
    RoomVO::sortByStakeDesc(-1);
    RoomVO::clearChanelData(5);
    EXPECT_EQ(RoomVO::channels[0].tables[0].id, 2);
    RoomVO::sortByStakeDesc(0);
    EXPECT_EQ(RoomVO::channels[0].tables[0].id, 2);
    // Table 2 was first before the sort as well, so this second place is what proves it: the
    // stakes 500, 300, 100 give the order 2, 3, 1.
    EXPECT_EQ(RoomVO::channels[0].tables[1].id, 3);
    RoomVO::sortByPlayersDesc(0);
    // By players the order turns round, since table 1 has 3 and table 2 has 1.
    EXPECT_EQ(RoomVO::channels[0].tables[0].id, 1);
    RoomVO::clearAllChanel();
    EXPECT_TRUE(RoomVO::channels.empty());
}

TEST(TaiXiuVOState, StartsWithNoGameAndTwoEmptySides) {
    EXPECT_EQ(TaiXiuVO::turnType, -1);
    EXPECT_EQ(TaiXiuVO::timeBet, -1);
    EXPECT_EQ(TaiXiuVO::gameInfo.gameNumber, -1);
    EXPECT_EQ(TaiXiuVO::gameInfo.bettorCounts, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(TaiXiuVO::gameInfo.sideTotals, (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(TaiXiuVO::gameResult.side, -1);
}

TEST(TaiXiuVOState, IsTaiAboveTen) {
    struct Row {
        std::vector<int8_t> dice;
        bool tai;
    };
    // The sum decides: 5+5+1 is 11 and counts, 4+3+3 is 10 and does not. No dice at all give
    // false.
    const Row rows[] = {{{5, 5, 1}, true},  {{4, 3, 3}, false}, {{6, 6, 6}, true},
                        {{1, 1, 1}, false}, {{}, false},        {{6, 4, 1}, true}};
    for (const Row& r : rows) EXPECT_EQ(TaiXiuVO::isTai(r.dice), r.tai);
}

TEST(TaiXiuVOState, ResetsKeepWhatTheyShould) {
    TaiXiuVO::gameResult = {77, "12/05", "10:30", {1, 2, 3}, 1, 500, 100, 800};
    TaiXiuVO::turnType = 2;
    TaiXiuVO::timeBet = 40;
    TaiXiuVO::gameInfo.gameNumber = 12;
    TaiXiuVO::gameInfo.ownBets = {100, 0};
    TaiXiuVO::gameInfo.results = {0, 1, 1};
    TaiXiuVO::gameInfo.dice1History = {3};
    TaiXiuVO::gameInfo.seconds = 9;

    // Clears the number, the side, the dice and the amounts but leaves the date and time texts.
    TaiXiuVO::resetResult();
    EXPECT_EQ(TaiXiuVO::gameResult.gameNumber, -1);
    EXPECT_EQ(TaiXiuVO::gameResult.side, -1);
    EXPECT_TRUE(TaiXiuVO::gameResult.dice.empty());
    EXPECT_EQ(TaiXiuVO::gameResult.bet + TaiXiuVO::gameResult.refund + TaiXiuVO::gameResult.win, 0);
    EXPECT_EQ(TaiXiuVO::gameResult.dateText, "12/05");
    EXPECT_EQ(TaiXiuVO::gameResult.timeText, "10:30");

    // Ends the current game with its bets and seconds, while the results and dice of past games
    // stay.
    TaiXiuVO::reset();
    EXPECT_EQ(TaiXiuVO::turnType, -1);
    EXPECT_EQ(TaiXiuVO::timeBet, -1);
    EXPECT_EQ(TaiXiuVO::gameInfo.gameNumber, -1);
    EXPECT_TRUE(TaiXiuVO::gameInfo.bettorCounts.empty());
    EXPECT_TRUE(TaiXiuVO::gameInfo.ownBets.empty());
    EXPECT_EQ(TaiXiuVO::gameInfo.seconds, 0);
    EXPECT_EQ(TaiXiuVO::gameInfo.results, (std::vector<int8_t>{0, 1, 1}));
    EXPECT_EQ(TaiXiuVO::gameInfo.dice1History, (std::vector<int8_t>{3}));
    // The reset above emptied the side lists, and no fixture follows to bring the start state back
    // for later tests.
    TaiXiuVO::gameInfo.init();
}

}  // namespace

namespace {

TEST(TaiXiuVOState, PhaseSecondsFromTheConfiguration) {
    struct Row {
        const char* miniGame;
        int bet;
        int result;
    };
    // Index 0 is the betting time and index 1 the result time, each read by itself: [50] still
    // gives 50 and then 0. Strings, fractions, a missing list or a wrong container give 0, as do
    // the indexes 2 and -1 below.
    const Row rows[] = {
        {R"({"TaiXiu": {"GameList": 1, "Time": [50, 15]}})", 50, 15},
        {R"({"TaiXiu": {"Time": [50]}})", 50, 0},
        {R"({"TaiXiu": {"Time": []}})", 0, 0},
        {R"({"TaiXiu": {"Time": ["50", 15.5]}})", 0, 0},
        {R"({"TaiXiu": {"Time": 50}})", 0, 0},
        {R"({"TaiXiu": {}})", 0, 0},
        {R"({"TaiXiu": [50, 15]})", 0, 0},
        {R"({"Minipoker": {"Time": [1, 2]}})", 0, 0},
        {"null", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.miniGame);
        rapidjson::Document d;
        d.Parse(r.miniGame);
        EXPECT_EQ(TaiXiuVO::readTime(d, 0), r.bet);
        EXPECT_EQ(TaiXiuVO::readTime(d, 1), r.result);
        EXPECT_EQ(TaiXiuVO::readTime(d, 2), 0);
        EXPECT_EQ(TaiXiuVO::readTime(d, -1), 0);
    }
}

}  // namespace
