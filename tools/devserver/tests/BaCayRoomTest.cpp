/*
 * Plays a Ba Cay table by handing client frames straight to the room and moving its clock with
 * tick(), so neither a socket nor real waiting is involved. The room answers with frames, which
 * the helpers boil down to command ids, an error code or a gold total. A hand needs its calls in
 * order: join, a tick that starts it, the client's bet and answers, then ticks through cards and
 * results. The remaining cases check the scoring of three cards, the refusal of requests that
 * don't fit the moment, and what a lost connection does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "BaCayRoom.h"
#include "com/security/network/MessageBuffer.h"

using namespace devserver;

namespace {

// The fixed seed makes the deals repeatable. With botSeconds at 0 the bots act inside the same
// call that makes them due, and autoStartSeconds at 1 lets tick(1) start a hand, which the tests
// below count on.
BaCayRoomOptions quick() {
    BaCayRoomOptions o;
    o.seed = 3;
    o.bots = 3;
    o.botSeconds = 0;
    o.autoStartSeconds = 1;
    o.client.gold = 100000;
    return o;
}

std::vector<int16_t> commands(const std::vector<RoomFrame>& frames) {
    std::vector<int16_t> out;
    for (const RoomFrame& f : frames) out.push_back(f.command);
    return out;
}

// The body is the eight bytes of one long. The returned vector copies them before the local buffer
// goes away.
std::vector<char> longBody(int64_t v) {
    MessageBuffer b(8);
    b.putLong(v);
    return {b.getData(), b.getData() + b.getPosition()};
}

// Takes the second byte of the first two-byte 3313 frame. The cast to unsigned keeps a code of 128
// or more positive, so -1 can only mean that no such frame was found.
int errorCode(const std::vector<RoomFrame>& frames) {
    for (const RoomFrame& f : frames)
        if (f.command == 3313 && f.payload.size() == 2) return static_cast<unsigned char>(f.payload[1]);
    return -1;
}

// Counts the pot along with the chairs, so gold that moves between chairs or into the pot leaves
// the sum unchanged.
int64_t total(const BaCayRoom& room) {
    int64_t sum = 0;
    for (int c = 0; c < BaCayRoom::kChairs; ++c) sum += room.gold(c);
    return sum + room.chickenPot();
}

TEST(BaCayRoom, PointsAreTheSumModuloTenWithZeroCountingTen) {
    struct Row {
        std::vector<int> cards;
        int points;
        bool sap;
    };
    // Ids run in fours by rank, so 32 and 33 are both nines. 9 + 9 + 2 = 20 ends in zero and
    // counts as 10, while three sixes make 18 and count as 8. Three of a rank set the flag without
    // changing the points.
    const Row rows[] = {
        {{0, 4, 8}, 6, false},      // A 2 3
        {{36, 40, 44}, 10, false},  // 10 J Q
        {{32, 33, 4}, 10, false},   // 9 9 2
        {{20, 21, 22}, 8, true},    // three 6s
        {{48, 49, 50}, 10, true},   // three kings
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BaCayRoom::points(row.cards), row.points);
        EXPECT_EQ(BaCayRoom::isSap(row.cards), row.sap);
    }
}

TEST(BaCayRoom, AHandRunsInTheServersOrderAndKeepsTheMoney) {
    BaCayRoom room(quick());
    EXPECT_EQ(commands(room.join()), (std::vector<int16_t>{3005, 3309, 3012}));
    // Taken before the tick that starts the hand, so that everything the hand moves falls between
    // the two totals.
    const int64_t before = total(room);
    const std::vector<RoomFrame> start = room.tick(1);
    ASSERT_GE(start.size(), 2u);
    EXPECT_EQ(start[0].command, 3014);
    EXPECT_EQ(start[1].command, 3305);
    // Bots act at once: the two players beside the banker bet, and one invites the client.
    const std::vector<int16_t> bots = commands(start);
    EXPECT_EQ(std::count(bots.begin(), bots.end(), 3303), 2);
    EXPECT_EQ(std::count(bots.begin(), bots.end(), 3300), 1);
    EXPECT_EQ(room.phase(), BaCayRoom::Phase::Betting);

    EXPECT_EQ(commands(room.onClientFrame(3303, longBody(2000))), (std::vector<int16_t>{3303}));
    EXPECT_EQ(room.bet(0), 2000);
    // Status 2 marks the chair whose invitation is waiting for the client. Which of chairs 2 and 3
    // invites isn't assumed, so the test looks it up; accepting moves that chair to status 3.
    const int inviter = room.sideBetStatus(2) == 2 ? 2 : 3;
    MessageBuffer answer(8);
    answer.putByte(1);
    answer.putInt(inviter);
    EXPECT_EQ(commands(room.onClientFrame(3307, {answer.getData(), answer.getData() + answer.getPosition()})),
              (std::vector<int16_t>{3307}));
    EXPECT_EQ(room.sideBetStatus(inviter), 3);

    // Ten seconds are enough to end the betting, and 3304 must come before any other frame of the
    // card phase.
    EXPECT_EQ(commands(room.tick(10)).front(), 3304);
    EXPECT_EQ(room.phase(), BaCayRoom::Phase::Cards);
    EXPECT_EQ(commands(room.onClientFrame(3301, {})), (std::vector<int16_t>{3301}));
    const std::vector<int16_t> end = commands(room.tick(10));
    EXPECT_NE(std::find(end.begin(), end.end(), 3312), end.end());
    EXPECT_NE(std::find(end.begin(), end.end(), 3308), end.end());
    // The client and three bots make four players, hence four of these frames.
    EXPECT_EQ(std::count(end.begin(), end.end(), 3306), 4);
    // Only the tax leaves the table.
    EXPECT_LE(total(room) - room.chickenPot(), before);
    // Taking the pot off leaves the chairs' gold alone. It may fall by one percent at most: a
    // start of 400000 would have to end between 396000 and 400000.
    EXPECT_GE(total(room) - room.chickenPot(), before - before / 100);
    EXPECT_EQ(commands(room.tick(6)), (std::vector<int16_t>{3015, 3012}));
    EXPECT_EQ(room.phase(), BaCayRoom::Phase::Waiting);
}

TEST(BaCayRoom, IllegalRequestsAreRefusedWithTheTablesError) {
    BaCayRoom room(quick());
    room.join();
    // The body is a bet that the table accepts in the hand above, so only the phase can be the
    // reason for the refusal.
    EXPECT_EQ(errorCode(room.onClientFrame(3303, longBody(2000))), 2) << "no betting yet";
    room.tick(1);
    struct Row {
        const char* name;
        int16_t command;
        std::vector<char> body;
        int error;
    };
    MessageBuffer invite(8);
    invite.putInt(0);
    invite.putByte(2);
    const std::vector<char> inviteBody(invite.getData(), invite.getData() + invite.getPosition());
    // None of these rows places a bet, so the first one's condition holds throughout. The short
    // body has two bytes where a long needs eight. The last body is well formed, a byte 1 and the
    // int 1, so it must fail for want of an invitation from that chair.
    const Row rows[] = {
        {"invite before the own bet", 3300, inviteBody, 1},
        {"not a level", 3303, longBody(2500), 2},
        {"short body", 3303, {1, 2}, 2},
        {"answer without an invitation", 3307, {1, 0, 0, 0, 1}, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(errorCode(room.onClientFrame(row.command, row.body)), row.error) << row.name;
    EXPECT_EQ(room.bet(0), 0);
    // Joins the pot once, so that the next request is the repeat.
    room.onClientFrame(3302, {});
    EXPECT_EQ(errorCode(room.onClientFrame(3302, {})), 1) << "the pot joined twice";
}

TEST(BaCayRoom, ALostClientGetsTheTableBackDuringTheHand) {
    BaCayRoom room(quick());
    room.join();
    room.tick(1);
    room.onClientFrame(3303, longBody(2000));
    room.clientLost();
    const std::vector<RoomFrame> restore = room.reconnect();
    ASSERT_EQ(restore.size(), 2u);
    EXPECT_EQ(restore[0].command, 3900);
    EXPECT_EQ(restore[1].command, 3309);
    EXPECT_TRUE(room.clientConnected());
    // This room is never ticked and is still waiting for a hand, so losing the client closes it at
    // once and a reconnect has nothing to restore.
    BaCayRoom idle(quick());
    idle.join();
    idle.clientLost();
    EXPECT_EQ(idle.phase(), BaCayRoom::Phase::Closed);
    EXPECT_TRUE(idle.reconnect().empty());
}

}  // namespace
