/*
 * Checks values of the player, the land owner, the shop and the clock that live mostly in static
 * members. Each test sets those members directly, feeds a small JSON document or call, and reads
 * the members back. The ModelTest base gives every test fresh class-wide state, so no test needs
 * to undo its changes to them; an observer or the process time zone is put back by hand.
 */
#include <cstdlib>
#include <ctime>

#include "ModelFixture.h"
#include "com/security/model/FriendVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModelObject.h"
#include "com/security/model/OwnerVO.h"
#include "com/security/model/ShopVO.h"
#include "com/security/model/TimeVO.h"

namespace {

class DormantValuesTest : public ModelTest {};

TEST_F(DormantValuesTest, UserUpdateByJSONCopiesWhatIsThereAndKeepsTheRest) {
    UserVO::gold = 7;
    UserVO::sun = 3;
    // Some keys land in members with other names: energyLimit in unitTime, expVT in VIPNum and
    // vipTime in expireVIPTime. The gold value needs more than 32 bits.
    rapidjson::Document d = json(R"({"land": 3, "userId": 77, "gold": 5000000000, "coin": 2, "exp": 10,
        "sunLimit": 9, "energy": 4, "energyTime": 30, "energyLimit": 45, "expVT": 2, "vipTime": 99, "sun": "x"})");
    UserVO::updateByJSON(d);
    EXPECT_EQ(UserVO::land, 3);
    EXPECT_EQ(UserVO::userId, 77);
    EXPECT_EQ(UserVO::gold, 5000000000);
    EXPECT_EQ(UserVO::coin, 2);
    EXPECT_EQ(UserVO::exp, 10);
    EXPECT_EQ(UserVO::sun, 3);  // mistyped: kept
    EXPECT_EQ(UserVO::sunLimit, 9);
    EXPECT_EQ(UserVO::energy, 4);
    EXPECT_EQ(UserVO::energyTime, 30);
    EXPECT_EQ(UserVO::unitTime, 45);
    EXPECT_EQ(UserVO::VIPNum, 2);
    EXPECT_EQ(UserVO::expireVIPTime, 99);
    EXPECT_EQ(UserVO::level, 0);

    // Money deltas add only what is present, and never wrap.
    UserVO::updateMoney(json(R"({"gold": 1000, "sun": -1})"));
    EXPECT_EQ(UserVO::gold, 5000001000);
    EXPECT_EQ(UserVO::coin, 2);
    EXPECT_EQ(UserVO::sun, 2);
    // Adding this to 5000001000 would overflow, so the sum has to stop at INT64_MAX.
    UserVO::updateMoney(json(R"({"gold": 9223372036854775807})"));
    EXPECT_EQ(UserVO::gold, INT64_MAX);
}

TEST_F(DormantValuesTest, ReachingALevelTellsTheHostOnce) {
    std::vector<std::string> requests;
    ModelLocator::getInstance()->setRequestObserver([&](const std::string& j) { requests.push_back(j); });
    // With -1 as the start, 25 experience is a rise to level 0; the two calls below must together
    // send a single request.
    UserVO::level = -1;  // below what any experience gives
    UserVO::addExp(25);
    EXPECT_EQ(UserVO::exp, 25);
    EXPECT_EQ(UserVO::level, 0);
    UserVO::checkUpLevel();
    EXPECT_EQ(requests, (std::vector<std::string>{R"({"functionName":5,"params":[2,0,""]})"}));
    // The observer holds a reference to the local vector, so it is removed before the vector goes
    // out of scope.
    ModelLocator::getInstance()->setRequestObserver(nullptr);
}

TEST_F(DormantValuesTest, AvatarOwnerAndMine) {
    UserVO::userId = 501;
    UserVO::name = "me";
    FriendVO::friends = {st_FriendObj{1, 501, "u501", "Five O One", "http://avatar/u501", 0, 0}};
    UserVO::updateAvatar();
    EXPECT_EQ(UserVO::name, "Five O One");
    EXPECT_EQ(UserVO::avatarURL, "http://avatar/u501");
    UserVO::userId = 502;  // not listed: nothing is copied
    UserVO::updateAvatar();
    EXPECT_EQ(UserVO::name, "Five O One");

    EXPECT_FALSE(UserVO::isMy());
    OwnerVO::updateByJSON(json(R"({"userId": 502, "land": 20})"));
    EXPECT_TRUE(UserVO::isMy());
    // The land sent as 20 reads back as 17, so the field is not stored unchanged.
    EXPECT_EQ(OwnerVO::land, 17);
    EXPECT_EQ(OwnerVO::maxTreeNum, 36);
    EXPECT_EQ(OwnerVO::numLand, 50);
    // A root that is not an object leaves the owner as it was.
    OwnerVO::updateByJSON(json("[1]"));
    EXPECT_EQ(OwnerVO::userId, 502);
}

TEST_F(DormantValuesTest, SampleShopsTimesAndTheBaseObject) {
    const auto cards = ShopVO::getShopsByCode(1);
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0].name, "Viettel");
    const auto packs = ShopVO::getShopsByCode(2);
    ASSERT_EQ(packs.size(), 6u);
    EXPECT_EQ(packs.front().price, "$0.99");
    EXPECT_EQ(packs.back().price, "$44.99");
    EXPECT_TRUE(ShopVO::getShopsByCode(3).empty());

    const char* oldTz = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; afterwards oldTz serves only
    // as a null check.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const TimeVO t(365 * 86400 + 5 * 3600 + 7 * 60 + 9);  // 1971-01-01 05:07:09
    EXPECT_EQ(t.getYear(), 1971);
    EXPECT_EQ(t.getMonth(), 1);
    EXPECT_EQ(t.getDay(), 1);
    EXPECT_EQ(t.getHour(), 5);
    EXPECT_EQ(t.getMinute(), 7);
    EXPECT_EQ(t.getSecond(), 9);
    EXPECT_EQ(t.getDayOfYear(), 0);
    EXPECT_EQ(t.getDays(), 365);
    EXPECT_EQ(t.getHours(), 365 * 24 + 5);
    // One second before the epoch counts as day -1 and minute -1: the division rounds down, where
    // plain integer division would give 0.
    const TimeVO before(-1);
    EXPECT_EQ(before.getDays(), -1);
    EXPECT_EQ(before.getMinutes(), -1);
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    eng::RefPtr<ModelObject> object(new ModelObject());
    // Gives up the reference from new; the RefPtr holds its own, so the object is still alive for
    // getValue.
    object->release();
    EXPECT_EQ(object->getValue(), 0);
}

}  // namespace
