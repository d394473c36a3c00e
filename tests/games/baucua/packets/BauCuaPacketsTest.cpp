/*
 * Checks the byte layout of the Bau Cua packets without a table. Each test builds a body by hand,
 * reads it into its receive class with readBody and compares the fields, then tries bodies with
 * wrong counts or door numbers. The same two rules show up across the packets: an entry for a door
 * outside 0 to 14 is dropped while the rest is kept, and a count that promises more entries than
 * the body holds makes the read fail. The bet sender is checked the other way round, from values
 * to bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaReceiveBet.h"
#include "games/baucua/BauCuaReceiveBetFail.h"
#include "games/baucua/BauCuaReceiveLeaveGameResponse.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"
#include "games/baucua/BauCuaReceiveNotifyGameResult.h"
#include "games/baucua/BauCuaReceiveNotifyGameResultDetail.h"
#include "games/baucua/BauCuaReceiveNotifyGameStart.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"
#include "games/baucua/BauCuaSendBet.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ints = std::vector<int32_t>;

struct DoorTotal {
    int32_t door, total, own;
};

// Writes a count and then door, total and own stake for each entry, the form shared by the bet and
// the table info. It returns the body it was given, not a copy.
Body& doorTotals(Body& b, const std::vector<DoorTotal>& entries) {
    b.shortv(static_cast<int>(entries.size()));
    for (const DoorTotal& e : entries) b.intv(e.door).intv(e.total).intv(e.own);
    return b;
}

Body roomBody(const std::vector<std::vector<int>>& history) {
    Body b(BauCuaCommandIds::kRoomInfo);
    b.intv(42).intv(150000).intv(3).str("").str("Hoa").intv(17).intv(1);
    intList(b, {100, 500, 1000, 5000, 10000});
    b.shortv(static_cast<int>(history.size()));
    for (const auto& round : history) shortList(b, round);
    return b;
}

TEST(BauCuaPackets, RoomInfoReadsSecondsBeforePhaseAndTheHistory) {
    const Body good = roomBody({{0, 3, 3}, {14, 6}});
    auto r = readBody<BauCuaReceiveRoomInfo>(good);
    EXPECT_EQ(r.userId, 42);
    EXPECT_EQ(r.gold, 150000);
    EXPECT_EQ(r.avatarId, 3);
    EXPECT_EQ(r.avatarUrl, "");
    EXPECT_EQ(r.displayName, "Hoa");
    EXPECT_EQ(r.secondsLeft, 17);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.chips, (Ints{100, 500, 1000, 5000, 10000}));
    ASSERT_EQ(r.history.size(), 2u);
    ASSERT_EQ(r.history[0].slots.size(), 3u);
    // Every number in a round becomes a slot of its own with count 1. The repeated 3 is therefore
    // kept as two slots and not merged into one with count 2.
    EXPECT_EQ(r.history[0].slots[1].door, 3);
    EXPECT_EQ(r.history[0].slots[1].count, 1);
    EXPECT_EQ(r.history[1].slots[0].door, 14);
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveRoomInfo>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t rounds;
        size_t firstRoundDoors;
    };
    // A round keeps its place even when some of its doors are dropped: {15, 2, -1} leaves one
    // round with one door. A negative count reads as an empty list and succeeds, whereas 5000
    // rounds with no bytes behind them must fail.
    const Row rows[] = {
        {"no history", roomBody({}), true, 0, 0},
        {"doors off the board are skipped", roomBody({{15, 2, -1}}), true, 1, 1},
        {"round count larger than the body",
         Body(30000).intv(1).intv(1).intv(1).str("").str("").intv(1).intv(0).shortv(0).shortv(5000), false, 0,
         0},
        {"negative round count",
         Body(30000).intv(1).intv(1).intv(1).str("").str("").intv(1).intv(0).shortv(-1).shortv(-1), true, 0,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto p = readBody<BauCuaReceiveRoomInfo>(row.body, row.ok);
        // A refused body has no fields worth comparing; readBody has already checked that the read
        // failed.
        if (!row.ok) continue;
        ASSERT_EQ(p.history.size(), row.rounds);
        if (row.rounds > 0) {
            EXPECT_EQ(p.history[0].slots.size(), row.firstRoundDoors);
        }
    }
}

TEST(BauCuaPackets, BetSplitsItsEntriesIntoParallelDoorLists) {
    auto body = [](int64_t bettor, const std::vector<DoorTotal>& entries) {
        Body b(BauCuaCommandIds::kBet);
        // doorTotals returns a reference to the local b, but the lambda's deduced return type
        // drops the reference, so the caller receives a copy that outlives b.
        return doorTotals(b.longv(bettor).intv(9000).intv(500).intv(4), entries);
    };
    const Body good = body(42, {{0, 1500, 500}, {7, 300, 0}});
    auto p = readBody<BauCuaReceiveBet>(good);
    EXPECT_EQ(p.bettorId, 42);
    EXPECT_EQ(p.gold, 9000);
    EXPECT_EQ(p.amount, 500);
    EXPECT_EQ(p.bettors, 4);
    // The three lists run in parallel: index 1 in each belongs to door 7, with a total of 300 and
    // nothing staked by the player.
    EXPECT_EQ(p.doors, (Ints{0, 7}));
    EXPECT_EQ(p.totals, (Ints{1500, 300}));
    EXPECT_EQ(p.ownTotals, (Ints{500, 0}));
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveBet>(good));

    struct OwnRow {
        const char* name;
        int64_t bettor;
        int32_t player;
        bool own;
    };
    // The comparison must be made in 64 bits after widening the player's id with its sign. (1 <<
    // 32) + 42 would equal 42 if cut to 32 bits, and 0xFFFFFFF9 is 4294967289 as a long, not -7.
    const OwnRow owns[] = {
        {"same id", 42, 42, true},
        {"a negative id sign-extended", -7, -7, true},
        {"the same low word is another player", (int64_t{1} << 32) + 42, 42, false},
        {"the unsigned reading of a negative id", 0xFFFFFFF9LL, -7, false},
    };
    for (const OwnRow& o : owns) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(readBody<BauCuaReceiveBet>(body(o.bettor, {})).isBettor(o.player), o.own);
    }

    // Doors -1 and 15 lie just outside the board. Their entries must leave all three lists
    // together, or the remaining indexes would no longer match.
    auto skipped = readBody<BauCuaReceiveBet>(body(1, {{-1, 5, 5}, {2, 6, 6}, {15, 7, 7}}));
    EXPECT_EQ(skipped.doors, (Ints{2}));
    EXPECT_EQ(skipped.totals, (Ints{6}));
    EXPECT_EQ(skipped.ownTotals, (Ints{6}));
    // The count says two entries but the bytes hold one, so the read fails. The negative count
    // below is taken as zero entries.
    readBody<BauCuaReceiveBet>(Body(30001).longv(1).intv(1).intv(1).intv(1).shortv(2).intv(0).intv(1).intv(1),
                               false);
    EXPECT_TRUE(
        readBody<BauCuaReceiveBet>(Body(30001).longv(1).intv(1).intv(1).intv(1).shortv(-2)).doors.empty());
}

TEST(BauCuaPackets, RoundStartResultPayoutAndTableInfo) {
    const Body start = intList(Body(BauCuaCommandIds::kGameStart).intv(812).intv(30), {100, 200});
    auto s = readBody<BauCuaReceiveNotifyGameStart>(start);
    EXPECT_EQ(s.session, 812);
    EXPECT_EQ(s.seconds, 30);
    EXPECT_EQ(s.chips, (Ints{100, 200}));
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveNotifyGameStart>(start));

    const Body result =
        Body(BauCuaCommandIds::kGameResult).shortv(3).intv(2).intv(2).intv(5).intv(1).intv(9).intv(1);
    auto r = readBody<BauCuaReceiveNotifyGameResult>(result);
    ASSERT_EQ(r.slots.size(), 3u);
    EXPECT_EQ(r.slots[0].door, 2);
    EXPECT_EQ(r.slots[0].count, 2);
    EXPECT_EQ(r.slots[2].door, 9);
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveNotifyGameResult>(result));
    // Door 20 is dropped and door 0 kept, so the two pairs sent give one slot.
    EXPECT_EQ(readBody<BauCuaReceiveNotifyGameResult>(Body(30004).shortv(2).intv(20).intv(1).intv(0).intv(3))
                  .slots.size(),
              1u);
    readBody<BauCuaReceiveNotifyGameResult>(Body(30004).shortv(4).intv(2).intv(2), false);

    const Body detail =
        Body(BauCuaCommandIds::kGameResultDetail).intv(-500).intv(8500).shortv(1).intv(4).intv(0).intv(1000);
    // Each payout entry is three ints, with the door first and the amount third. The change may be
    // negative, as in a lost round.
    auto d = readBody<BauCuaReceiveNotifyGameResultDetail>(detail);
    EXPECT_EQ(d.change, -500);
    EXPECT_EQ(d.gold, 8500);
    ASSERT_EQ(d.results.size(), 1u);
    EXPECT_EQ(d.results[0].door, 4);
    EXPECT_EQ(d.results[0].amount, 1000);
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveNotifyGameResultDetail>(detail));

    Body table(BauCuaCommandIds::kUpdateTableInfo);
    // Five ints come before the door list. Door 20 is off the board, so its entry is missing from
    // each list below.
    doorTotals(table.intv(42).intv(7000).intv(300).intv(812).intv(6), {{1, 900, 100}, {20, 1, 1}});
    auto t = readBody<BauCuaReceiveNotiUpdateTableInfo>(table);
    EXPECT_EQ(t.userId, 42);
    EXPECT_EQ(t.gold, 7000);
    EXPECT_EQ(t.change, 300);
    EXPECT_EQ(t.session, 812);
    EXPECT_EQ(t.bettors, 6);
    EXPECT_EQ(t.doors, (Ints{1}));
    EXPECT_EQ(t.totals, (Ints{900}));
    EXPECT_EQ(t.ownTotals, (Ints{100}));
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveNotiUpdateTableInfo>(table));
}

TEST(BauCuaPackets, RefusalLeaveAnswerAndBetSender) {
    EXPECT_EQ(readBody<BauCuaReceiveBetFail>(Body(30009).str("Het gio dat cuoc")).message,
              "Het gio dat cuoc");
    EXPECT_TRUE(onlyWholeBodyReads<BauCuaReceiveBetFail>(Body(30009).str("x")));
    struct Row {
        int byte;
        bool leaving;
    };
    // Exactly 1 means leaving; 2 is read as false and not as any non-zero value. An empty body is
    // refused below.
    for (const Row& r : {Row{1, true}, Row{0, false}, Row{2, false}}) {
        EXPECT_EQ(readBody<BauCuaReceiveLeaveGameResponse>(Body(30010).byte(r.byte)).leaving, r.leaving)
            << r.byte;
    }
    readBody<BauCuaReceiveLeaveGameResponse>(Body(30010), false);

    BauCuaSendBet bet(5, 10000);
    // putData() fills the packet and has to run before its bytes are looked at. Both ints are
    // big-endian: 10000 is 0x2710, hence the bytes 0x27, 0x10.
    bet.putData();
    EXPECT_EQ(bet.commandId, 30001);
    EXPECT_EQ(bet.controllerId, 1);
    EXPECT_EQ(sent(bet), (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0x27, 0x10}));
}

}  // namespace
