/*
 * Plays SamRoom hands by sending client frames and ticking the clock, and checks the declaration
 * round, the play rules, the settlement, the restore and the return to waiting. A start command
 * deals the cards and opens the declaration prompt; the first turn comes after an answer or the
 * time-out, unless the prompt time is set to 0. Several tests let the ticks alone carry the hand
 * to its end, gathering the frames of every call so that one can be searched for later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "SamRoom.h"
#include "TableFrames.h"
#include "games/sam/rules/SAMRule.h"

using namespace devserver;
using namespace tablefixture;

namespace {

SamRoomOptions quickOptions(uint32_t seed) {
    SamRoomOptions o;
    o.seed = seed;
    o.bet = 1000;
    o.botSeconds = 0;
    o.resultSeconds = 3;
    // With no count-down in use, the tests start the hand themselves with kStartHand.
    o.autoStartSeconds = 0;
    o.declareSeconds = 5;
    return o;
}

std::vector<int16_t> commands(const std::vector<RoomFrame>& frames) {
    std::vector<int16_t> out;
    for (const RoomFrame& f : frames) out.push_back(f.command);
    return out;
}

// Returns the first match as a pointer into the caller's vector. It is valid while that vector
// lives and is not changed, so frames have to be gathered before the search.
const RoomFrame* find(const std::vector<RoomFrame>& frames, int16_t command) {
    for (const RoomFrame& f : frames)
        if (f.command == command) return &f;
    return nullptr;
}

// The same count goes in twice, as one byte and as a 2-byte number whose high byte is 0, followed
// by the ids.
std::vector<char> playBody(const std::vector<int>& ids) {
    std::vector<char> b{static_cast<char>(ids.size()), 0, static_cast<char>(ids.size())};
    for (int id : ids) b.push_back(static_cast<char>(id));
    return b;
}

// A deck dealt in order: the client gets `mine`, the rest follows in id order.
cardrules::CardSet stacked(const cardrules::CardSet& mine) {
    cardrules::CardSet deck = mine;
    // Adds the cards missing from the client's hand, so a hand of distinct cards grows into a full
    // deck without duplicates.
    for (int id = 0; id < 52; ++id)
        if (std::find(mine.begin(), mine.end(), id) == mine.end()) deck.push_back(id);
    return deck;
}

TEST(SamRoomTest, TheDeclarationRoundOpensAfterTheDealAndEndsByAnswerOrTimeOut) {
    struct Row {
        const char* name;
        int declaringBot;
        int16_t answer;  // 0: none, the round times out
        std::vector<int16_t> expected;
        int declarer;
    };
    const Row rows[] = {
        {"time-out", -1, 0, {kTurn}, -1},
        {"the client declares", -1, kSamDeclared, {kSamDeclared, kTurn}, 0},
        {"the client declines", -1, kSamCanceled, {kSamCanceled, kTurn}, -1},
        {"a bot declares at once", 2, 0, {}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SamRoomOptions o = quickOptions(3);
        o.declaringBot = row.declaringBot;
        SamRoom room(o);
        room.join();
        const std::vector<RoomFrame> start = room.onClientFrame(kStartHand, {});
        std::vector<int16_t> head = commands(start);
        ASSERT_GE(head.size(), 3u);
        EXPECT_EQ(std::vector<int16_t>(head.begin(), head.begin() + 3),
                  std::vector<int16_t>({kHandStarted, kMyCards, kSamPrompt}));
        EXPECT_EQ(received(*find(start, kSamPrompt))->buffer.getByte(), 5);
        EXPECT_EQ(room.cards(0).size(), 10u);
        std::vector<RoomFrame> after;
        // With a declaring bot the round is already over when the start command returns, so the
        // row's expected list is not used.
        if (row.declaringBot >= 0) {
            EXPECT_EQ(received(*find(start, kSamDeclared))->buffer.getByte(), row.declaringBot);
            EXPECT_FALSE(room.declaring());
        } else {
            EXPECT_TRUE(room.declaring());
            EXPECT_EQ(find(start, kTurn), nullptr) << "no turn while the prompt is open";
            if (row.answer) after = room.onClientFrame(row.answer, {});
            // An answer may have closed the round already; the 5 seconds are ticked through only
            // if the prompt is still open.
            if (room.declaring()) {
                std::vector<RoomFrame> more = room.tick(5);
                after.insert(after.end(), more.begin(), more.end());
            }
            std::vector<int16_t> got = commands(after);
            // Bot moves may follow in the same call, so the list is cut to the expected length and
            // only its beginning is compared.
            got.resize(std::min(got.size(), row.expected.size()));
            EXPECT_EQ(got, row.expected);
        }
        EXPECT_EQ(room.declarer(), row.declarer);
        if (row.declarer == 0) {
            EXPECT_EQ(room.turnChair(), 0) << "the declarer leads";
        }
        // The round is over: a late answer is refused.
        const std::vector<RoomFrame> late = room.onClientFrame(kSamDeclared, {});
        ASSERT_FALSE(late.empty());
        EXPECT_EQ(late.front().error, 1);
    }
}

TEST(SamRoomTest, PlaysAreCheckedWithTheClientsSamRules) {
    // 2S 2C 2D and seven low cards: 3S 4S 5S 6S 7S 8S 9S.
    SamRoomOptions o = quickOptions(1);
    // Without a prompt the hand goes straight to the first turn.
    o.declareSeconds = 0;
    o.stackedDeck = stacked({48, 49, 50, 0, 4, 8, 12, 16, 20, 24});
    SamRoom room(o);
    room.join();
    room.onClientFrame(kStartHand, {});
    ASSERT_EQ(room.turnChair(), 0) << "the lowest card leads the first hand";
    struct Row {
        std::vector<int> play;
        std::string refusal;  // empty: taken
    };
    // Ids rise by rank in steps of 4, starting with the threes, so 0, 4 and 8 are 3S 4S 5S. The
    // pair 0 and 8 skips a rank, 52 lies beyond the deck, and 0 twice asks for a card held once.
    // The run of seven would leave nothing but the three twos. The accepted play has to stay last,
    // because it passes the turn on.
    const Row rows[] = {
        {{0, 8}, "play refused: c_m3002"},
        {{52}, "cards not in the hand"},
        {{0, 0}, "cards not in the hand"},
        {{0, 4, 8, 12, 16, 20, 24}, "play refused: c_m3023"},
        {{0, 4, 8}, ""},
    };
    for (const Row& row : rows) {
        const std::vector<RoomFrame> out = room.onClientFrame(kPlay, playBody(row.play));
        ASSERT_FALSE(out.empty());
        if (row.refusal.empty()) {
            EXPECT_EQ(out.front().command, kPlay);
            EXPECT_EQ(out.front().error, 0);
        } else {
            EXPECT_EQ(out.front().error, 1);
            EXPECT_EQ(room.lastRefusal(), row.refusal);
        }
    }
    // Ten cards less the three accepted ones: the refused plays took nothing from the hand.
    EXPECT_EQ(room.cards(0).size(), 7u);
}

TEST(SamRoomTest, SeededHandsEndWithResultsAndMoneyThatAddsUp) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SamRoomOptions o = quickOptions(seed);
        // Seeds 4, 8, 12, 16 and 20 have bot 1 declare, so both kinds of hand are covered.
        o.declaringBot = seed % 4 == 0 ? 1 : -1;
        SamRoom room(o);
        room.join();
        std::vector<RoomFrame> all = room.onClientFrame(kStartHand, {});
        int64_t before = 0;
        for (int c = 0; c < kChairs; ++c) before += room.gold(c);
        // The client sends no plays, so time alone must finish the hand; the guard stops a hand
        // that hangs.
        for (int guard = 0; guard < 2000 && room.phase() == SamRoom::Phase::Playing; ++guard) {
            std::vector<RoomFrame> more = room.tick(1);
            all.insert(all.end(), more.begin(), more.end());
        }
        ASSERT_EQ(room.phase(), SamRoom::Phase::Results);
        const RoomFrame* results = find(all, kResults);
        ASSERT_NE(results, nullptr);
        auto p = received(*results);
        int64_t sum = 0;
        ASSERT_EQ(p->buffer.getShort(), kChairs);
        for (int c = 0; c < kChairs; ++c) sum += p->buffer.getLong();
        // The results list a gain or loss for each chair, so the amounts cancel out, just as the
        // gold before and after must agree.
        EXPECT_EQ(sum, 0);
        int64_t after = 0;
        for (int c = 0; c < kChairs; ++c) after += room.gold(c);
        EXPECT_EQ(after, before);
        // Each chair's cards left: the count and the list agree.
        for (const RoomFrame& f : all) {
            if (f.command != kRemainingCards) continue;
            auto r = received(f);
            r->buffer.getInt();
            const int count = r->buffer.getInt();
            EXPECT_EQ(r->buffer.getShort(), count);
        }
        if (room.declarer() >= 0) {
            EXPECT_TRUE(find(all, kSamSucceeded) || find(all, kSamFailed)) << "a declared Sam is settled";
        }
    }
}

TEST(SamRoomTest, RestoreCarriesTheOpenPromptAndThenNone) {
    SamRoom room(quickOptions(5));
    room.join();
    room.onClientFrame(kStartHand, {});
    room.tick(1);
    room.clientLost();
    const std::vector<RoomFrame> during = room.reconnect();
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].command, kTableRestore);
    // The last byte of the restore is the prompt's remaining time plus one: 5 seconds less 1
    // leaves 4, sent as 5. That keeps 0 free to mean that no prompt is open.
    EXPECT_EQ(static_cast<int>(during[0].payload.back()), 5) << "four seconds left, plus one";
    room.tick(4);
    EXPECT_EQ(static_cast<int>(room.reconnect()[0].payload.back()), 0);
}

TEST(SamRoomTest, BetweenHandsTheSeatsWaitForTheNextDealAgain) {
    SamRoomOptions o = quickOptions(7);
    o.autoStartSeconds = 2;
    SamRoom room(o);
    room.join();
    room.onClientFrame(kStartHand, {});
    std::vector<RoomFrame> all;
    for (int guard = 0; guard < 2000 && room.phase() != SamRoom::Phase::Waiting; ++guard) {
        std::vector<RoomFrame> more = room.tick(1);
        all.insert(all.end(), more.begin(), more.end());
    }
    std::vector<int16_t> tail = commands(all);
    ASSERT_GE(tail.size(), 3u);
    // Keeps the last three frames, those that lead from the results back to waiting; the size
    // check above makes the subtraction valid.
    tail.erase(tail.begin(), tail.end() - 3);
    EXPECT_EQ(tail, std::vector<int16_t>({kHandOver, kTableUpdate, kAutoStart}));
    auto update = received(*find(all, kTableUpdate));
    update->buffer.getInt();
    EXPECT_EQ(update->buffer.getByte(), 0);
    update->buffer.getByte();
    // After one byte that must be 0 and another that is skipped come the states of the four
    // chairs, which are all back to 1.
    EXPECT_EQ(idBytes(update->buffer), std::vector<int>({1, 1, 1, 1}));
    // The next hand deals everyone again.
    const std::vector<RoomFrame> next = room.tick(2);
    ASSERT_NE(find(next, kHandStarted), nullptr);
    EXPECT_EQ(room.cards(0).size(), 10u);
}

}  // namespace
