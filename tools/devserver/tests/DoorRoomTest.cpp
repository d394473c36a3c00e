/*
 * Tests the betting-door games without a socket: first the payout arithmetic as a plain function,
 * then whole rounds played through client frames and tick(). A bet takes its stake from the gold
 * at once, a cancel gives it back, and the result pays out winnings that already include the
 * stake. Time moves only through tick(), so the tests can stop just short of a phase's end or run
 * across several phases in one call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DoorRoom.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// The body is two ints, the door and then the value, eight bytes in all.
std::vector<char> bet(int door, int32_t value) {
    MessageBuffer b(16);
    b.putInt(door);
    b.putInt(value);
    return std::vector<char>(b.getData(), b.getData() + b.getPosition());
}

std::vector<int16_t> commands(const std::vector<RoomFrame>& frames) {
    std::vector<int16_t> out;
    for (const RoomFrame& f : frames) out.push_back(f.command);
    return out;
}

// Builds an outcome from pairs of door and value; doors that aren't named stay at zero and so
// lose.
DoorOutcome bauCua(std::vector<std::pair<int, int>> named) {
    DoorOutcome o{};
    for (auto& n : named) o[static_cast<size_t>(n.first)] = n.second;
    return o;
}

TEST(DoorRoomPayouts, WinningsByGameDoorAndOutcome) {
    struct Row {
        std::string game;
        int door;
        int64_t amount;
        DoorOutcome outcome;
        int64_t expected;
    };
    // Expected amounts include the stake: door 4 shows on two dice, so 1000 returns 1000 + 2 *
    // 1000 = 3000. Door 9 has other odds, 500 bringing back 4500, which is the stake and eight
    // times as much again. In Xoc dia one result can pay two doors, as result 0 does for doors 0
    // and 5. The last two rows cover a zero stake and a door out of range, both worth nothing.
    const std::vector<Row> rows = {
        // A face pays once per die showing it, the stake on top.
        {"BauCua", 2, 1000, bauCua({{2, 1}, {4, 2}, {9, 1}}), 2000},
        {"BauCua", 4, 1000, bauCua({{2, 1}, {4, 2}, {9, 1}}), 3000},
        {"BauCua", 5, 1000, bauCua({{5, 3}, {6, 1}}), 4000},
        {"BauCua", 0, 1000, bauCua({{2, 1}, {4, 2}, {9, 1}}), 0},
        {"BauCua", 9, 500, bauCua({{2, 1}, {4, 2}, {9, 1}}), 4500},
        {"BauCua", 10, 500, bauCua({{2, 1}, {4, 2}, {9, 1}}), 0},
        // Xoc dia: four of a colour 12 to 1, three and one 3 to 1, even and odd 1 to 1.
        {"XocXoc", 0, 1000, DoorRoom::xocOutcome(0), 13000},
        {"XocXoc", 5, 1000, DoorRoom::xocOutcome(0), 2000},
        {"XocXoc", 6, 1000, DoorRoom::xocOutcome(0), 0},
        {"XocXoc", 3, 1000, DoorRoom::xocOutcome(3), 4000},
        {"XocXoc", 6, 1000, DoorRoom::xocOutcome(3), 2000},
        {"XocXoc", 5, 1000, DoorRoom::xocOutcome(4), 2000},
        {"XocXoc", 2, 1000, DoorRoom::xocOutcome(4), 0},
        {"XocXoc", 5, 1000, DoorRoom::xocOutcome(7), 0},
        {"BauCua", 2, 0, bauCua({{2, 1}}), 0},
        {"BauCua", 15, 1000, bauCua({{2, 1}}), 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.game + " door " + std::to_string(r.door));
        EXPECT_EQ(DoorRoom::winnings(r.game, r.door, r.amount, r.outcome), r.expected);
    }
}

TEST(DoorRoomRounds, BetsDoublesCancelsAndRefusalsFollowTheGold) {
    DoorRoomOptions o;
    o.gold = 20000;
    DoorRoom room(o);
    ASSERT_EQ(commands(room.join()), (std::vector<int16_t>{kDoorRoomInfo}));
    struct Step {
        int16_t command;
        std::vector<char> payload;
        int16_t answer;
        int32_t goldAfter;
    };
    // The steps share one room, so each starts from the gold left by the one before. Bets of 5000
    // and 1000 leave 14000; doubling takes 6000 more and leaves 8000. The next doubling would need
    // 12000 and is refused without touching the gold. The cancel returns the whole 12000, which
    // brings back 20000.
    const std::vector<Step> steps = {
        {kDoorBet, bet(2, 5000), kDoorBet, 15000},
        {kDoorBet, bet(7, 1000), kDoorBet, 14000},
        {kDoorBet, bet(3, 50000), kDoorBetRefused, 14000},  // over the gold
        {kDoorBet, bet(3, 1234), kDoorBetRefused, 14000},   // not a chip on offer
        {kDoorBet, bet(15, 1000), kDoorBetRefused, 14000},  // no such door
        {kDoorDouble, {}, kDoorBet, 8000},
        {kDoorDouble, {}, kDoorBetRefused, 8000},  // 12000 more is over the gold
        {kDoorCancel, {}, kDoorTableInfo, 20000},
        {kDoorDouble, {}, kDoorBetRefused, 20000},  // nothing to double
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        const std::vector<RoomFrame> out = room.onClientFrame(s.command, s.payload);
        // Accepted or refused, a request gets exactly one frame in answer.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].command, s.answer);
        EXPECT_EQ(room.gold(), s.goldAfter);
    }
    EXPECT_EQ(room.ownBet(2), 0);
}

TEST(DoorRoomRounds, RoundEndsWithResultAndPayoutThenTheNextRoundOrTheLeave) {
    DoorRoomOptions o;
    o.game = "XocXoc";
    o.betSeconds = 10;
    o.resultSeconds = 5;
    DoorRoom room(o);
    room.join();
    ASSERT_EQ(room.onClientFrame(kDoorBet, bet(5, 10000))[0].command, kDoorBet);
    ASSERT_EQ(room.onClientFrame(kDoorBet, bet(4, 1000))[0].command, kDoorBetRefused);  // no door 4 here
    // Half a second short of the ten, so the round must still be open.
    EXPECT_TRUE(room.tick(9.5).empty());
    // Goes half a second past the end of betting, which the result phase has already used up when
    // the leave is asked for.
    const std::vector<RoomFrame> end = room.tick(1);
    ASSERT_EQ(commands(end), (std::vector<int16_t>{kDoorResult, kDoorPayout, kDoorTableInfo}));
    // The result is drawn by the room, so the test reads it back and works out the payout from it,
    // using the function checked by the table above.
    const DoorOutcome outcome = DoorRoom::xocOutcome(room.lastXocResult());
    // The 10000 stake has already gone, leaving 40000, and the refused bet took nothing. A loss
    // therefore ends at 40000 and an even-money win at 60000.
    EXPECT_EQ(room.gold(), 40000 + DoorRoom::winnings("XocXoc", 5, 10000, outcome));
    // Bets after the result are refused; the leave answer registers leaving.
    EXPECT_EQ(room.onClientFrame(kDoorBet, bet(5, 1000))[0].command, kDoorBetRefused);
    const std::vector<RoomFrame> leave = room.onClientFrame(kDoorLeave, {});
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].payload, std::vector<char>{1});
    // The leave doesn't take effect until the result phase runs out; then the room closes instead
    // of starting another round.
    EXPECT_EQ(commands(room.tick(5)), (std::vector<int16_t>{kDoorLeft}));
    EXPECT_EQ(room.phase(), DoorRoom::Phase::Closed);

    // Without a leave the next round starts; one long tick may run through several phases.
    DoorRoom again(o);
    // Ten seconds of betting, five of results and ten of betting again end exactly on the second
    // result, which must still fire. No bet was placed, so no payout frame appears.
    EXPECT_EQ(commands(again.tick(10 + 5 + 10)),
              (std::vector<int16_t>{kDoorResult, kDoorRoundStart, kDoorResult}));
    EXPECT_EQ(again.session(), 2);
}

TEST(DoorRoomRounds, AJoinMidRoundAndAReconnectCarryTheSecondsLeftAndTheOwnTotals) {
    DoorRoomOptions o;
    // Joins with 12 seconds of the betting already gone; the 8 left that are checked below are
    // what remains of 20.
    o.joinElapsed = 12;
    DoorRoom room(o);
    std::vector<RoomFrame> first = room.join();
    ASSERT_EQ(first.size(), 1u);
    MessageBuffer info(first[0].payload.data(), static_cast<int>(first[0].payload.size()));
    // Fields can only be read in sequence, so three ints and two strings are skipped to reach the
    // seconds left and the phase.
    info.getInt(), info.getInt(), info.getInt(), info.getString(), info.getString();
    EXPECT_EQ(info.getInt(), 8);  // seconds left
    EXPECT_EQ(info.getInt(), 0);  // betting
    room.onClientFrame(kDoorBet, bet(1, 5000));
    room.clientLost();
    EXPECT_TRUE(room.tick(1).empty());  // nothing goes to a player who is away
    // Joining again serves as the reconnect. With a bet on the table it adds kDoorTableInfo, which
    // the first join didn't send, and the stake has survived the absence.
    EXPECT_EQ(commands(room.join()), (std::vector<int16_t>{kDoorRoomInfo, kDoorTableInfo}));
    EXPECT_EQ(room.ownBet(1), 5000);
}

}  // namespace
}  // namespace devserver
