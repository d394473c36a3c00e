/*
 * Checks the door rules and the packet readers without opening a table. The door tests run codes
 * through static lookups and drive the coin placement with a scripted draw function in place of a
 * random source. The packet tests write bodies field by field and read them back: entries for
 * doors outside 0 to 6 are dropped whole, while results and history values pass through
 * unfiltered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/xocxoc/XocDiaNewReceiveBet.h"
#include "games/xocxoc/XocDiaNewReceiveBetFail.h"
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResult.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResultDetail.h"
#include "games/xocxoc/XocDiaNewReceiveNotifyGameStart.h"
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"
#include "games/xocxoc/XocXocCommandIds.h"
#include "games/xocxoc/st_XocDiaSlotInfo.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ints = std::vector<int32_t>;
using Doors = std::vector<int>;

TEST(XocXocDoors, NamesBigDoorsAndResults) {
    struct Row {
        int code;
        std::string name;
        int bigDoor;
        int red;
        Doors winning;
    };
    // Codes 0 to 4 are both results and door codes, with even red counts (4, 0, 2) leading to big
    // door 5 and odd ones (3, 1) to 6. Codes 5 and 6 are their own big door but not results, so
    // they have no red count and no winners. Result 4 wins on door 5 alone.
    const Row rows[] = {
        {0, "CUA_4_DO", 5, 4, {0, 5}},  {1, "CUA_4_DEN", 5, 0, {1, 5}}, {2, "CUA_3_DO", 6, 3, {2, 6}},
        {3, "CUA_3_DEN", 6, 1, {3, 6}}, {4, "CUA_2_2", 5, 2, {5}},      {5, "CUA_CHAN", 5, -1, {}},
        {6, "CUA_LE", 6, -1, {}},       {7, "UNKNOWN", -1, -1, {}},     {-1, "UNKNOWN", -1, -1, {}},
        {255, "UNKNOWN", -1, -1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(st_XocDiaSlotInfo::getSlotName(r.code), r.name);
        EXPECT_EQ(st_XocDiaSlotInfo::XDgetCuaDai(r.code), r.bigDoor);
        EXPECT_EQ(st_XocDiaSlotInfo::redCoins(r.code), r.red);
        EXPECT_EQ(st_XocDiaSlotInfo::winningDoors(r.code), r.winning);
    }
}

TEST(XocXocDoors, BowlCoinsPlaceTheResultsRedFacesWhereTheDrawsSay) {
    struct Row {
        const char* name;
        int result;
        std::vector<long> draws;
        Doors coins;
    };
    // A coin is 2 for red and 1 for black, and each red coin takes one draw as an index into the
    // places still free. For draws 1, 2, 0 the free places are 0 1 2 3, then 0 2 3, then 0 2,
    // which picks 1, 3 and 0. A draw of 6 over four places wraps to 2, and -1 lands on place 3.
    const Row rows[] = {
        {"four red", 0, {7, 7, 7, 7}, {2, 2, 2, 2}},
        {"four black draws nothing", 1, {}, {1, 1, 1, 1}},
        {"three red: places 1, then 3, then 0", 2, {1, 2, 0}, {2, 2, 1, 2}},
        {"one red wraps modulo the free places", 3, {6}, {1, 1, 2, 1}},
        {"two red", 4, {3, 0}, {2, 1, 1, 2}},
        {"a negative draw still picks a free place", 3, {-1}, {1, 1, 1, 2}},
        {"no coins for a result outside 0 to 4", 5, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        size_t next = 0;
        auto draw = [&]() -> long {
            EXPECT_LT(next, r.draws.size());
            // An extra draw is reported as a failure and answered with 0, so the script is not
            // read past its end.
            return next < r.draws.size() ? r.draws[next++] : 0;
        };
        EXPECT_EQ(st_XocDiaSlotInfo::bowlCoins(r.result, draw), r.coins);
        // The count of draws used must match exactly: one per red coin and none for black ones.
        EXPECT_EQ(next, r.draws.size());
    }
}

TEST(XocXocPackets, RoomInfoAndResultCarryOneHistoryValuePerRound) {
    auto room = [](const std::vector<int>& history) {
        Body b(XocXocCommandIds::kRoomInfo);
        b.intv(9).intv(2000000000).intv(1).str("http://a/x.png").str("Minh").intv(12).intv(0);
        intList(b, {1000, 2000});
        return shortList(b, history);
    };
    const Body good = room({0, 6, 3});
    auto r = readBody<XocDiaNewReceiveRoomInfo>(good);
    EXPECT_EQ(r.userId, 9);
    EXPECT_EQ(r.gold, 2000000000);
    EXPECT_EQ(r.avatarUrl, "http://a/x.png");
    EXPECT_EQ(r.displayName, "Minh");
    EXPECT_EQ(r.secondsLeft, 12);
    EXPECT_EQ(r.phase, 0);
    EXPECT_EQ(r.chips, (Ints{1000, 2000}));
    // The 6 stays although results run from 0 to 4: the reader hands the raw values on and leaves
    // the separate history list empty.
    EXPECT_EQ(r.historyValues, (Doors{0, 6, 3}));
    EXPECT_TRUE(r.history.empty());
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNewReceiveRoomInfo>(good));
    EXPECT_TRUE(readBody<XocDiaNewReceiveRoomInfo>(room({})).historyValues.empty());

    const Body result = shortList(Body(XocXocCommandIds::kGameResult).byte(2), {1, 4, 2});
    auto g = readBody<XocDiaNewReceiveNotifyGameResult>(result);
    EXPECT_EQ(g.result, 2);
    EXPECT_EQ(g.historyValues, (Doors{1, 4, 2}));
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNewReceiveNotifyGameResult>(result));
    // A result of 9 is likewise kept as sent, so whoever uses the field has to handle values
    // outside 0 to 4.
    EXPECT_EQ(readBody<XocDiaNewReceiveNotifyGameResult>(Body(30004).byte(9).shortv(0)).result, 9);
    // The list announces 3000 values and holds one. Nothing is checked afterwards beyond the read
    // returning.
    readBody<XocDiaNewReceiveNotifyGameResult>(Body(30004).byte(1).shortv(3000).shortv(1), false);
}

TEST(XocXocPackets, BetTableInfoAndPayoutKeepOnlyXocDiaDoors) {
    Body bet(XocXocCommandIds::kBet);
    bet.longv(9).intv(500).intv(100).intv(2).shortv(3);
    // Three entries of door, total and own total. Door 7 is dropped from all three lists at once,
    // so index 1 is door 6 with 300 and 0 throughout.
    bet.intv(5).intv(700).intv(100).intv(7).intv(1).intv(1).intv(6).intv(300).intv(0);
    auto b = readBody<XocDiaNewReceiveBet>(bet);
    EXPECT_TRUE(b.isBettor(9));
    EXPECT_EQ(b.doors, (Ints{5, 6}));
    EXPECT_EQ(b.totals, (Ints{700, 300}));
    EXPECT_EQ(b.ownTotals, (Ints{100, 0}));
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNewReceiveBet>(bet));

    Body table(XocXocCommandIds::kUpdateTableInfo);
    table.intv(9)
        .intv(400)
        .intv(-100)
        .intv(55)
        .intv(3)
        .shortv(2)
        .intv(0)
        .intv(50)
        .intv(50)
        .intv(14)
        .intv(1)
        .intv(1);
    auto t = readBody<XocDiaNewReceiveNotiUpdateTableInfo>(table);
    EXPECT_EQ(t.doors, (Ints{0}));
    EXPECT_EQ(t.session, 55);

    // After the change and the new gold come two entries of three ints each: door 6 with amount
    // 900 is kept, and door 8 is dropped with its 5.
    const Body payout = Body(XocXocCommandIds::kGameResultDetail)
                            .intv(900)
                            .intv(1900)
                            .shortv(2)
                            .intv(6)
                            .intv(0)
                            .intv(900)
                            .intv(8)
                            .intv(0)
                            .intv(5);
    auto p = readBody<XocDiaNewReceiveNotifyGameResultDetail>(payout);
    EXPECT_EQ(p.change, 900);
    ASSERT_EQ(p.results.size(), 1u);
    EXPECT_EQ(p.results[0].door, 6);
    EXPECT_EQ(p.results[0].amount, 900);
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNewReceiveNotifyGameResultDetail>(payout));

    auto start = readBody<XocDiaNewReceiveNotifyGameStart>(intList(Body(30002).intv(3).intv(20), {10}));
    EXPECT_EQ(start.session, 3);
    EXPECT_EQ(start.chips, (Ints{10}));

    auto fail = readBody<XocDiaNewReceiveBetFail>(
        Body(XocXocCommandIds::kBetFail).str("Khong du tien").boolean(true));
    EXPECT_EQ(fail.message, "Khong du tien");
    EXPECT_TRUE(fail.flag);
    EXPECT_TRUE(onlyWholeBodyReads<XocDiaNewReceiveBetFail>(Body(30009).str("x").boolean(false)));
}

}  // namespace
