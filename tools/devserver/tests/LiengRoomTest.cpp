/*
 * Drives LiengRoom by hand: a test ticks the room's clock and passes it client frames, then
 * compares the returned commands, the table state and the last refusal. With the shared options, a
 * tick of 2 after join() starts the hand, and the bots move inside the call that gives them the
 * turn, so a client fold brings back the rest of the hand at once. Money is followed as gold plus
 * pot, which has to stay constant from before the antes to the payout.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "LiengRoom.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// Type and value go out as two 4-byte integers. The bytes are copied into the vector before the
// local buffer is destroyed.
std::vector<char> action(int type, int value) {
    MessageBuffer b(8);
    b.putInt(type);
    b.putInt(value);
    return {b.getData(), b.getData() + b.getPosition()};
}

std::vector<int> commands(const std::vector<RoomFrame>& frames) {
    std::vector<int> out;
    for (const RoomFrame& f : frames) out.push_back(f.command);
    return out;
}

int64_t total(const LiengTableState& s) {
    // The int64_t start value makes accumulate add in 64 bits; a plain 0 would add in int.
    return std::accumulate(s.gold.begin(), s.gold.end(), int64_t{0}) + s.pot;
}

LiengRoomOptions options() {
    LiengRoomOptions o;
    o.seed = 3;
    o.bots = 2;
    // Zero lets the bots answer without a tick; the tests expect results straight after the
    // client's fold.
    o.botSeconds = 0;
    o.autoStartSeconds = 2;
    o.resultSeconds = 3;
    o.client.gold = 1500;
    return o;
}

TEST(LiengRoomTest, HandKindsAndTheirOrder) {
    struct Row {
        std::vector<LiengDevCard> hand;
        int kind;
    };
    // An ace can close a run above the king as well as open one, yet it is no face card, so J Q A
    // counts as points. The 7 9 8 row shows that cards need not arrive sorted.
    const Row rows[] = {
        {{{5, 1}, {5, 2}, {5, 3}}, LiengRoom::TRIPS},    {{{1, 1}, {2, 2}, {3, 3}}, LiengRoom::RUN},
        {{{12, 1}, {13, 2}, {1, 3}}, LiengRoom::RUN},    {{{7, 4}, {9, 1}, {8, 2}}, LiengRoom::RUN},
        {{{11, 1}, {12, 2}, {11, 3}}, LiengRoom::FACES}, {{{11, 1}, {12, 2}, {1, 3}}, LiengRoom::POINTS},
        {{{2, 1}, {9, 2}, {4, 3}}, LiengRoom::POINTS},   {{{2, 1}, {9, 2}}, LiengRoom::POINTS},
    };
    for (const Row& row : rows) EXPECT_EQ(LiengRoom::strength(row.hand).first, row.kind);
    // Nine points beat five; the run of ace, two and three is the lowest run.
    EXPECT_GT(LiengRoom::strength({{4, 1}, {5, 2}, {10, 3}}), LiengRoom::strength({{2, 1}, {3, 2}, {10, 3}}));
    EXPECT_LT(LiengRoom::strength({{1, 1}, {2, 2}, {3, 3}}), LiengRoom::strength({{2, 1}, {3, 2}, {4, 3}}));
    // The kind outranks the cards: three twos beat even the run Q K A.
    EXPECT_GT(LiengRoom::strength({{2, 1}, {2, 2}, {2, 3}}), LiengRoom::strength({{12, 1}, {13, 2}, {1, 3}}));
}

TEST(LiengRoomTest, AHandFromAnteToSettlementKeepsTheMoney) {
    LiengRoom room(options());
    EXPECT_EQ(commands(room.join()), (std::vector<int>{3005, 3012}));
    const int64_t before = total(room.state());
    EXPECT_EQ(commands(room.tick(2)), (std::vector<int>{3014, 3024}));
    LiengTableState s = room.state();
    EXPECT_EQ(s.turnChair, 0);
    // Three chairs put in 100 each, which leaves the client 1400 of its 1500.
    EXPECT_EQ(s.pot, 300);
    EXPECT_EQ(total(s), before);

    // My fold: the bots play it out at once, then the showdown, results and money.
    const std::vector<RoomFrame> out = room.onClientFrame(3019, action(1, 0));
    const std::vector<int> ids = commands(out);
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(ids.front(), 3019);
    // Just the tail is compared, because the number of bot moves before it depends on the seed.
    EXPECT_EQ(std::vector<int>(ids.end() - 3, ids.end()), (std::vector<int>{3028, 3023, 3021}));
    s = room.state();
    EXPECT_EQ(room.phase(), LiengRoom::Phase::Results);
    EXPECT_GE(s.winner, 1);
    EXPECT_EQ(s.gold[0], 1400);
    // The pot is left out here on purpose: once it has been paid, the gold alone must reach the
    // earlier total.
    EXPECT_EQ(std::accumulate(s.gold.begin(), s.gold.end(), int64_t{0}), before);

    EXPECT_EQ(commands(room.tick(3)), (std::vector<int>{3015, 3012}));
    EXPECT_EQ(room.phase(), LiengRoom::Phase::Waiting);
}

TEST(LiengRoomTest, RefusedActionsChangeNothing) {
    struct Row {
        const char* name;
        std::vector<char> payload;
        std::vector<int> answer;
        std::string why;
    };
    // A well-formed action that breaks a rule is answered with 3019 and 2004, a malformed one with
    // 3019 alone. In the first row the client holds 1400 after the ante, while twenty times 100 is
    // 2000.
    const Row rows[] = {
        {"a raise of twenty times the bet above my money",
         action(3, 4),
         {3019, 2004},
         "raise above the player's money"},
        {"an unknown type", action(7, 0), {3019}, "malformed action"},
        {"a stop off the popup", action(3, 5), {3019}, "malformed action"},
        {"a short body", {0, 0, 0, 2}, {3019}, "malformed action"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LiengRoom room(options());
        room.join();
        room.tick(2);
        const LiengTableState before = room.state();
        const std::vector<RoomFrame> out = room.onClientFrame(3019, row.payload);
        EXPECT_EQ(commands(out), row.answer);
        EXPECT_EQ(out.front().error, 1);
        EXPECT_EQ(room.lastRefusal(), row.why);
        EXPECT_EQ(room.state().turnChair, 0);
        EXPECT_EQ(room.state().pot, before.pot);
    }
    // Out of turn: before the hand starts.
    LiengRoom room(options());
    room.join();
    EXPECT_EQ(commands(room.onClientFrame(3019, action(2, 0))), (std::vector<int>{3019, 2004}));
    EXPECT_EQ(room.lastRefusal(), "not the player's turn");
}

TEST(LiengRoomTest, ReconnectRestoresTheHandAndTheTurn) {
    LiengRoom room(options());
    room.join();
    // No hand is running yet, so there is nothing to restore.
    EXPECT_TRUE(room.reconnect().empty());
    room.tick(2);
    room.onClientFrame(3019, action(3, 1));
    room.clientLost();
    const std::vector<RoomFrame> back = room.reconnect();
    ASSERT_EQ(commands(back), (std::vector<int>{3900, 3024}));
    MessageBuffer b(back[1].payload.data(), static_cast<int>(back[1].payload.size()));
    EXPECT_EQ(b.getInt(), room.state().turnChair);

    // Away between hands, the table closes.
    room.onClientFrame(3019, action(1, 0));
    // The client leaves while the results show; when their 3 seconds end, the room closes instead
    // of going back to waiting.
    room.clientLost();
    room.tick(3);
    EXPECT_EQ(room.phase(), LiengRoom::Phase::Closed);
}

}  // namespace
}  // namespace devserver
