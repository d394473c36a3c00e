/*
 * Checks the data kept from portal answers: notices and rewards, mails, the payment catalogue and
 * the card history. Each test parses an answer, hands it to an update method and reads the static
 * lists back, often twice to show what a second answer does. The lists differ in this: notice ids,
 * event rewards and mails are merged, while the payment rows, amounts and history are replaced.
 * Mistyped input never stops an update; a bad field takes a default, and a row or entry that
 * cannot be used is skipped.
 */
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/PaymentVO.h"

namespace {

using NewsVOTest = ModelTest;

TEST_F(NewsVOTest, SameIdsFromTwoLoginsCountOnce) {
    // Only the whole numbers count, and the second 4 is a duplicate, so two ids remain however
    // often the answer arrives.
    const auto da = json(R"({"noti_ids": [4, 5, 4, "6", 7.5, null]})");
    NewsVO::updateJSON(da);
    NewsVO::updateJSON(da);
    EXPECT_EQ(NewsVO::notifyIds, (std::set<int>{4, 5}));
    EXPECT_EQ(NewsVO::getNumNotifysUnread(), 2);
}

TEST_F(NewsVOTest, ReadMarksArePerPlayer) {
    NewsVO::updateJSON(json(R"({"noti_ids": [4, 5]})"));
    // The player id goes into the settings key, so it has to be set before a mark is saved or
    // read.
    UserVO::userId = 42;
    NewsVO::saveNotifyIdKey(4, true);
    EXPECT_TRUE(NewsVO::isReadNewsId(4));
    EXPECT_FALSE(NewsVO::isReadNewsId(5));
    EXPECT_EQ(NewsVO::getNumNotifysUnread(), 1);
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("NOTIFY_ID_KEY_42_4", false));

    // The store is reopened from its file, so the mark must have been written to disk and not just
    // held in memory.
    restart();
    EXPECT_TRUE(NewsVO::isReadNotifyId(4));
    // The notice ids stay loaded and only the marks depend on the player, so both notices are
    // unread for player 43.
    UserVO::userId = 43;
    EXPECT_FALSE(NewsVO::isReadNotifyId(4));
    EXPECT_EQ(NewsVO::getNumNotifysUnread(), 2);
}

TEST_F(NewsVOTest, EventRewardTakenLaterReplacesOpen) {
    NewsVO::updateJSON(json(R"({"event_rewards": {"2": false, "3": true, "4": false}})"));
    // The merge works like a logical or: 2 goes from false to true, and 3 stays true although
    // false arrives. The 1 for reward 5 is stored as false, so 5 counts as open together with 4.
    NewsVO::updateJSON(json(R"({"event_rewards": {"2": true, "3": false, "x": true, "5": 1}})"));
    EXPECT_TRUE(NewsVO::isVoteRate(2));  // taken later replaces open
    EXPECT_TRUE(NewsVO::isVoteRate(3));  // once taken stays taken
    EXPECT_FALSE(NewsVO::isVoteRate(4));
    EXPECT_FALSE(NewsVO::isVoteRate(5));  // not JSON true
    EXPECT_FALSE(NewsVO::isVoteRate(99));
    EXPECT_EQ(NewsVO::event_rewards.size(), 4u);  // "x" is no reward id
    EXPECT_EQ(NewsVO::getNumNotifysEvent(), 2);   // 4 and 5
}

TEST_F(NewsVOTest, RewardOneCountsForSocialAccountsOnly) {
    NewsVO::updateJSON(json(R"({"event_rewards": {"1": false, "2": false}})"));
    // Type 3 leaves reward 1 out of the count, so only reward 2 remains; type 2 counts both.
    UserVO::loginType = 3;
    EXPECT_EQ(NewsVO::getNumNotifysEvent(), 1);
    UserVO::loginType = 2;
    EXPECT_EQ(NewsVO::getNumNotifysEvent(), 2);
}

TEST_F(NewsVOTest, MistypedAnswersAddNothing) {
    const char* answers[] = {"null",
                             "[]",
                             "{}",
                             R"({"noti_ids": 5})",
                             R"({"noti_ids": {"a": 1}})",
                             R"({"event_rewards": [true]})",
                             R"({"event_rewards": "1"})"};
    // Nothing is cleared between the rounds, so an entry added by one answer would also fail the
    // rounds after it.
    for (const char* a : answers) {
        SCOPED_TRACE(a);
        NewsVO::updateJSON(json(a));
        EXPECT_TRUE(NewsVO::notifyIds.empty());
        EXPECT_TRUE(NewsVO::event_rewards.empty());
    }
}

using EmailVOTest = ModelTest;

TEST_F(EmailVOTest, LoginAnswerAddsNewIdsOnly) {
    // The first row for id 3 wins, so its status stays 0. The rows with a string id, without an id
    // and the bare 7 are skipped, which leaves 3, 4 and 6.
    const auto da =
        json(R"({"news": [{"id": 3, "status": 0}, {"id": 4, "status": -1}, {"id": 3, "status": -1},
                                      {"id": "5", "status": 0}, {"status": 0}, 7, {"id": 6, "status": "x"}]})");
    EmailVO::updateJSON(da);
    EmailVO::updateJSON(da);
    ASSERT_EQ(EmailVO::emailData.size(), 3u);
    EXPECT_EQ(EmailVO::emailData[0].id, 3);
    EXPECT_EQ(EmailVO::emailData[0].status, 0);
    EXPECT_EQ(EmailVO::emailData[1].id, 4);
    EXPECT_EQ(EmailVO::emailData[2].id, 6);
    EXPECT_EQ(EmailVO::emailData[2].status, 0);  // mistyped status reads as unread
    EXPECT_FALSE(EmailVO::emailData[0].isLoadDetail);
    // Status 0 is unread and -1 is read, so mails 3 and 6 count. An id that is not stored is
    // reported as not read.
    EXPECT_EQ(EmailVO::getNumEmailUnread(), 2);
    EXPECT_TRUE(EmailVO::isReadEmailId(4));
    EXPECT_FALSE(EmailVO::isReadEmailId(3));
    EXPECT_FALSE(EmailVO::isReadEmailId(99));
}

TEST_F(EmailVOTest, TitleListSortsNewestFirstAndKeepsStoredRecords) {
    // Stores mail 5 without a title. The title list below then adds 3, 9 and 8 around it but
    // changes neither its title nor its status.
    EmailVO::updateJSON(json(R"({"news": [{"id": 5, "status": 0}]})"));
    EmailVO::updateTileList(
        json(R"([{"id": 3, "title": "c", "status": 0}, {"id": 9, "title": "a", "status": -1},
                                     {"id": 5, "title": "b", "status": -1}, {"id": 8, "title": 12}])"));
    ASSERT_EQ(EmailVO::emailData.size(), 4u);
    EXPECT_EQ(EmailVO::emailData[0].id, 9);
    EXPECT_EQ(EmailVO::emailData[1].id, 8);
    EXPECT_EQ(EmailVO::emailData[2].id, 5);
    EXPECT_EQ(EmailVO::emailData[3].id, 3);
    EXPECT_EQ(EmailVO::emailData[1].title, "");  // mistyped title
    EXPECT_EQ(EmailVO::emailData[2].title, "");  // stored by the login answer: kept
    EXPECT_EQ(EmailVO::emailData[2].status, 0);

    st_emaildata mail;
    mail.title = "new title";
    mail.desc = "text";
    EmailVO::updateEmailDataTitle(5, mail);
    EmailVO::updateEmailDataDes(3, mail);
    // There is no mail 77, so nothing is written and no record is added; the size is still 4 at
    // the end.
    EmailVO::updateEmailDataTitle(77, mail);
    EXPECT_EQ(EmailVO::emailData[2].title, "new title");
    EXPECT_EQ(EmailVO::emailData[3].desc, "text");

    EmailVO::updateTileList(json(R"({"id": 1})"));  // not a list
    EXPECT_EQ(EmailVO::emailData.size(), 4u);
}

using PaymentVOTest = ModelTest;

// Holds good and bad entries side by side: a row that is no object, fields of the wrong type, and
// a reward key that is not a number.
const char* kPaymentConf = R"({
  "list": [{"p": 10000, "g": 12000}, {"p": 5000000000, "g": "x"}, 3],
  "vendor": [{"t": 1, "n": "Viettel"}, {"t": 2, "n": "Mobi"}, {"t": "3", "n": 4}],
  "award": [{"id": 11, "p": 50000, "g": 60000}, {"id": 12, "p": 1150, "g": 1}],
  "vendor_reward": [{"t": 7, "n": "Vina"}],
  "event_reward": {"1": 500, "2": 1000, "two": 3, "3": "x"}
})";

TEST_F(PaymentVOTest, ConfigurationFillsTheCatalogue) {
    ASSERT_TRUE(PaymentVO::updateByJSON(kPaymentConf));
    ASSERT_EQ(PaymentVO::listCard.size(), 2u);
    EXPECT_EQ(PaymentVO::listCard[0].p, 10000);
    EXPECT_EQ(PaymentVO::listCard[0].g, 12000);
    EXPECT_EQ(PaymentVO::listCard[1].p, 5000000000LL);
    // A row with a mistyped field is kept with 0 in it; only the bare 3 is dropped, so two of
    // three rows remain.
    EXPECT_EQ(PaymentVO::listCard[1].g, 0);
    ASSERT_EQ(PaymentVO::listVendor.size(), 3u);
    EXPECT_EQ(PaymentVO::getVendorName(2), "Mobi");
    EXPECT_EQ(PaymentVO::getVendorName(0), "");  // the mistyped row reads as {0, ""}
    EXPECT_EQ(PaymentVO::getVendorName(9), "Unknow");
    EXPECT_EQ(PaymentVO::getVendorRewardName(7), "Vina");
    EXPECT_EQ(PaymentVO::getVendorRewardName(1), "Unknow");
    EXPECT_EQ(PaymentVO::getPriceOfItem(12), 1150);
    EXPECT_EQ(PaymentVO::getPriceOfItem(13), 0);
    ASSERT_EQ(PaymentVO::listAwardSelect.size(), 2u);
    // The labels are thousands with the fraction kept: 50000 gives 50K and 1150 gives 1.15K.
    EXPECT_EQ(PaymentVO::listAwardSelect[0].name, "50K");
    EXPECT_EQ(PaymentVO::listAwardSelect[1].name, "1.15K");
    // The key "two" is skipped, while the string under "3" keeps its key and reads as 0.
    EXPECT_EQ(PaymentVO::listEventReward, (std::map<int, int64_t>{{1, 500}, {2, 1000}, {3, 0}}));
}

TEST_F(PaymentVOTest, ALaterLoginReplacesRowsButNotEventRewards) {
    ASSERT_TRUE(PaymentVO::updateByJSON(kPaymentConf));
    // Vendors and awards are missing here, so their lists end up empty. Event rewards are only
    // added: 1 keeps 500 instead of taking 9, and 4 is new.
    ASSERT_TRUE(PaymentVO::updateByJSON(R"({"list": [{"p": 1, "g": 2}], "event_reward": {"1": 9, "4": 4}})"));
    EXPECT_EQ(PaymentVO::listCard.size(), 1u);
    EXPECT_TRUE(PaymentVO::listVendor.empty());
    EXPECT_TRUE(PaymentVO::listAward.empty());
    EXPECT_EQ(PaymentVO::listEventReward.at(1), 500);
    EXPECT_EQ(PaymentVO::listEventReward.at(4), 4);
}

TEST_F(PaymentVOTest, BrokenTextChangesNothing) {
    ASSERT_TRUE(PaymentVO::updateByJSON(kPaymentConf));
    // The last text is valid JSON after 300 KB of blanks and is refused all the same.
    const std::string bad[] = {
        "", "{", "[1, 2]", "\"conf\"", R"({"list": [})", std::string(300 * 1024, ' ') + "{}"};
    for (const std::string& text : bad) {
        // Shortened so that a failure does not print the 300 KB text.
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(PaymentVO::updateByJSON(text));
        EXPECT_EQ(PaymentVO::listCard.size(), 2u);
        EXPECT_EQ(PaymentVO::listVendor.size(), 3u);
    }
}

TEST_F(PaymentVOTest, AmountsPerVendor) {
    rapidjson::Document d;
    // Vendor 1 keeps three amounts without the "x", vendor 2 has no list, and the row without an
    // id is filed under vendor 0.
    d.Parse(
        R"([{"id": 1, "amount": [10000, 20000, "x", 500000]}, {"id": 2, "amount": 5}, "junk", {"amount": [1]}])");
    PaymentVO::parseAmout(d);
    const std::vector<st_Vendor> one = PaymentVO::getAmountByVenderId(1);
    ASSERT_EQ(one.size(), 3u);
    // The amount itself is carried in the id field, and name holds its label.
    EXPECT_EQ(one[0].id, 10000);
    EXPECT_EQ(one[0].name, "10K");
    EXPECT_EQ(one[2].name, "500K");
    EXPECT_TRUE(PaymentVO::getAmountByVenderId(2).empty());
    EXPECT_TRUE(PaymentVO::getAmountByVenderId(3).empty());
    EXPECT_EQ(PaymentVO::getAmountByVenderId(0).size(), 1u);

    // A root that is not a list clears the amounts here, whereas HistoryVO below keeps its rows.
    d.Parse("{}");
    PaymentVO::parseAmout(d);
    EXPECT_TRUE(PaymentVO::listAmount.empty());
}

using HistoryVOTest = ModelTest;

TEST_F(HistoryVOTest, AnswerReplacesTheRows) {
    rapidjson::Document d;
    d.Parse(R"([{"id": 1, "item_id": 11, "vendor_id": 2, "pin": "123", "serial": "S1", "status": 1,
                 "created_time": "2024-01-01", "modified_time": "2024-01-02", "expire": "2025"},
                {"id": "2", "pin": 5}, "junk"])");
    ASSERT_TRUE(HistoryVO::updateByJSON(d));
    ASSERT_EQ(HistoryVO::data.size(), 2u);
    const st_History& a = HistoryVO::data[0];
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.item_id, 11);
    EXPECT_EQ(a.vendor_id, 2);
    EXPECT_EQ(a.pin, "123");
    EXPECT_EQ(a.serial, "S1");
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.created_time, "2024-01-01");
    EXPECT_EQ(a.modified_time, "2024-01-02");
    EXPECT_EQ(a.expire, "2025");
    // The second row has a string id and a numeric pin, so it is kept with defaults; only the bare
    // string is dropped.
    EXPECT_EQ(HistoryVO::data[1].id, 0);
    EXPECT_EQ(HistoryVO::data[1].pin, "");

    d.Parse(R"({"da": []})");
    EXPECT_FALSE(HistoryVO::updateByJSON(d));
    EXPECT_EQ(HistoryVO::data.size(), 2u);
    // An empty list is a valid answer and clears the rows, unlike the object above, which is
    // refused.
    d.Parse("[]");
    EXPECT_TRUE(HistoryVO::updateByJSON(d));
    EXPECT_TRUE(HistoryVO::data.empty());
}

}  // namespace
