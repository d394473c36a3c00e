/*
 * Runs MauBinhRoom through deal, arranging, forced arranging, comparison and results by ticking
 * its clock and sending client frames. The bots arrange during the tick that deals, so the hand
 * waits just for chair 0: either its 3016 arrangement or the end of the clock leads to the
 * comparison. Card order carries meaning throughout, since the thirteen ids are read as groups of
 * three, five and five. The helpers build and read payloads in the field order of the protocol,
 * and MBPlayerCardLogic serves as an independent judge of an arrangement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "MauBinhRoom.h"
#include "com/security/network/MessageBuffer.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"

using namespace devserver;

namespace {

// The tests tick by exactly these lengths: 2 to deal, 30 to end the arranging, 2 more to end the
// forcing and 4 to leave the results. Changing a value here means changing the matching ticks.
MauBinhRoomOptions options(uint32_t seed = 5) {
    MauBinhRoomOptions o;
    o.seed = seed;
    o.bet = 100;
    o.autoStartSeconds = 2;
    o.arrangeSeconds = 30;
    o.forceSeconds = 2;
    o.resultSeconds = 4;
    return o;
}

std::vector<int> commands(const std::vector<RoomFrame>& frames) {
    std::vector<int> out;
    for (const RoomFrame& f : frames) out.push_back(f.command);
    return out;
}

// The body is a count byte, a 2-byte list length and one byte per id, so 16 bytes for a full hand.
// The first count is fixed at 13 while the second follows the list.
std::vector<char> arrangement(const std::vector<int>& ids) {
    MessageBuffer b(32);
    b.putByte(13);
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
    return {b.getData(), b.getData() + b.getPosition()};
}

// Each card is added as a group of its own, in the order given, so the same cards in another order
// can yield another kind.
int kindOf(const std::vector<int>& ids) {
    MBPlayerCardLogic hand;
    for (int id : ids) {
        MBGroupCardLogic one;
        one.AddCardByID(id);
        hand.AddGroupCard(one);
    }
    return hand.GetPlayerCardsKind();
}

// The 3021 amounts.
std::vector<int64_t> summary(const std::vector<RoomFrame>& frames) {
    // Reads the first 3021 frame: a 2-byte count, then that many 8-byte amounts. Without such a
    // frame the result is empty, which the caller's size check catches.
    for (const RoomFrame& f : frames) {
        if (f.command != 3021) continue;
        MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
        std::vector<int64_t> out(static_cast<size_t>(b.getShort()));
        for (int64_t& m : out) m = b.getLong();
        return out;
    }
    return {};
}

// A room whose hand has been dealt.
MauBinhRoom dealt(uint32_t seed = 5) {
    MauBinhRoom room(options(seed));
    room.join();
    room.tick(2);
    return room;
}

TEST(MauBinhRoomTest, ASeededDealGivesEachChairThirteenDistinctCardsAndBotsArrangeInOrder) {
    MauBinhRoom room(options());
    const std::vector<RoomFrame> joined = room.join();
    EXPECT_EQ(commands(joined), (std::vector<int>{3005, 3012}));
    const std::vector<RoomFrame> start = room.tick(2);
    // The three 3016 frames belong to the bots, which arrange in the same tick as the deal.
    EXPECT_EQ(commands(start), (std::vector<int>{3014, 3016, 3016, 3016}));
    std::set<int> all;
    for (int chair = 0; chair < 4; ++chair) {
        EXPECT_EQ(room.cards(chair).size(), 13u);
        all.insert(room.cards(chair).begin(), room.cards(chair).end());
        if (chair > 0) {
            EXPECT_TRUE(room.arranged(chair));
            EXPECT_NE(kindOf(room.cards(chair)), MBPlayerCardLogic::INVALID) << chair;
        }
    }
    // Four hands of 13 make 52 ids, so a set of 52 proves that no card was dealt twice.
    EXPECT_EQ(all.size(), 52u);
    EXPECT_EQ(dealt(5).cards(0), room.cards(0));
    // The same seed repeats the client's hand above; another seed must change it, which shows that
    // the seed really reaches the shuffle.
    EXPECT_NE(dealt(6).cards(0), room.cards(0));
}

TEST(MauBinhRoomTest, RefusesWhatTheClientMayNotSend) {
    MauBinhRoom room = dealt();
    std::mt19937 random(1);
    const std::vector<int> valid = MauBinhRoom::botArrangement(room.cards(0), random);
    // The swap below relies on an ordinary hand, where the order of the groups decides whether the
    // arrangement is valid.
    ASSERT_EQ(kindOf(valid), MBPlayerCardLogic::ORDINARY);
    std::vector<int> invalid = valid;
    // Exchanges positions 3 to 7 with 8 to 12, the two groups of five, so that the stronger one
    // lands in the weaker one's place. The cards themselves stay the same, and only the order can
    // be refused.
    std::swap_ranges(invalid.begin() + 3, invalid.begin() + 8, invalid.begin() + 8);
    std::vector<int> foreign = valid;
    // One card is replaced by a card of chair 1. The count stays 13, so the refusal has to come
    // from the check against the hand.
    foreign[0] = room.cards(1)[0];
    std::vector<char> trailing = arrangement(valid);
    trailing.push_back(0);
    struct Row {
        const char* name;
        int16_t command;
        std::vector<char> payload;
        std::string why;
    };
    const Row rows[] = {
        {"taking back before sending", 3017, {}, "nothing to take back"},
        {"a short body", 3016, {13, 0}, "malformed arrangement"},
        {"a byte too many", 3016, trailing, "malformed arrangement"},
        {"a card of another chair", 3016, arrangement(foreign), "cards not in the hand"},
        {"invalid order while the clock runs", 3016, arrangement(invalid), "invalid order"},
        {"starting during a hand", 3013, {}, "no hand to start now"},
    };
    // The rows share one room, so a refusal that changed anything would disturb the next row or
    // the valid arrangement sent afterwards.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<RoomFrame> out = room.onClientFrame(row.command, row.payload);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].command, row.command);
        EXPECT_EQ(out[0].error, 1);
        EXPECT_EQ(room.lastRefusal(), row.why);
        EXPECT_FALSE(room.arranged(0));
    }

    // The bots are ready already: the client's arrangement closes the arranging and the hand is compared.
    const std::vector<RoomFrame> compared = room.onClientFrame(3016, arrangement(valid));
    const std::vector<int> ids = commands(compared);
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{3016, 3028, 3028, 3028}));
    EXPECT_EQ(ids.back(), 3021);
    // One 3025 frame is expected for each of the four chairs, wherever it stands between the fixed
    // start and the closing 3021.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 3025), 4);
    EXPECT_EQ(room.cards(0), valid);
    const std::vector<int64_t> money = summary(compared);
    ASSERT_EQ(money.size(), 4u);
    EXPECT_EQ(std::accumulate(money.begin(), money.end(), int64_t{0}), 0) << "what one wins another loses";
    EXPECT_EQ(room.phase(), MauBinhRoom::Phase::Results);
    EXPECT_EQ(commands(room.tick(4)), (std::vector<int>{3015, 3012}));
    EXPECT_EQ(room.phase(), MauBinhRoom::Phase::Waiting);
}

TEST(MauBinhRoomTest, TheClockAsksForTheCardsAndThenTakesThemAsDealt) {
    MauBinhRoom room = dealt();
    const std::vector<int> asDealt = room.cards(0);
    // The full 30 seconds pass without an arrangement: the room asks with 3018 and waits in
    // Forcing rather than comparing at once.
    EXPECT_EQ(commands(room.tick(30)), std::vector<int>{3018});
    EXPECT_EQ(room.phase(), MauBinhRoom::Phase::Forcing);
    const std::vector<RoomFrame> out = room.tick(2);
    EXPECT_EQ(out.back().command, 3021);
    EXPECT_EQ(room.cards(0), asDealt);

    // After the clock even an invalid order is taken.
    MauBinhRoom late = dealt();
    late.tick(30);
    std::mt19937 random(1);
    std::vector<int> invalid = MauBinhRoom::botArrangement(late.cards(0), random);
    std::swap_ranges(invalid.begin() + 3, invalid.begin() + 8, invalid.begin() + 8);
    const std::vector<RoomFrame> taken = late.onClientFrame(3016, arrangement(invalid));
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken[0].command, 3016);
    EXPECT_EQ(taken[0].error, 0);
}

TEST(MauBinhRoomTest, RestoresTheHandToAReturningClient) {
    MauBinhRoom room = dealt();
    room.clientLost();
    std::vector<RoomFrame> restore = room.reconnect();
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0].command, 3900);
    MessageBuffer b(restore[0].payload.data(), static_cast<int>(restore[0].payload.size()));
    ASSERT_EQ(b.getShort(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.getByte(), 3);
    const int players = b.getShort();
    // These fields are not checked, but each has to be read with its right width, or the later
    // reads would start at the wrong byte.
    for (int i = 0; i < players; ++i) {
        b.getString();
        b.getInt();
        b.getString();
        b.getLong();
        b.getLong();
        b.getInt();
        b.getInt();
        b.getInt();
        b.getString();
    }
    // The deal came in the last tick of dealt(), so no arranging time has been used yet.
    EXPECT_EQ(b.getByte(), 30);  // seconds left
    EXPECT_EQ(b.getLong(), 100);
    b.getInt();
    EXPECT_EQ(b.getByte(), 1);  // arranging
    b.getByte();
    b.getByte();
    b.getByte();
    EXPECT_EQ(b.getByte(), 0);  // my chair
    ASSERT_EQ(b.getShort(), 4);
    // The flags tell who has arranged: the three bots have, the client has not.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.getByte(), i == 0 ? 0 : 1);
    ASSERT_EQ(b.getShort(), 4);
    for (int chair = 0; chair < 4; ++chair) {
        std::vector<int> ids(static_cast<size_t>(b.getShort()));
        for (int& id : ids) id = b.getByte();
        if (chair == 0)
            EXPECT_EQ(ids, room.cards(0));
        else
            EXPECT_EQ(ids, std::vector<int>(13, 255));
    }
    ASSERT_EQ(b.getShort(), 4);
    for (int i = 0; i < 4; ++i) b.getInt();
    b.getByte();
    // Not failing and ending exactly at the payload's size together prove that the layout has
    // neither too few bytes nor any left over.
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.getPosition(), static_cast<int>(restore[0].payload.size()));

    // Between hands there is nothing to restore, and the table closes when the client goes.
    MauBinhRoom waiting(options());
    waiting.join();
    EXPECT_TRUE(waiting.reconnect().empty());
    waiting.clientLost();
    EXPECT_EQ(waiting.phase(), MauBinhRoom::Phase::Closed);
}

}  // namespace
