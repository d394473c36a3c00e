/*
 * Tests PokerHandRank on fixed card lists and PokerRoom on hands played from a stacked deck, where
 * the winner and the amounts can be worked out in advance. The fixture seats the client in chair 0
 * with two bots; a tick of 5 after join() deals and posts the blinds, and each client action
 * returns the frames up to the next decision or the results. Chip totals are compared before and
 * after a hand, with the 300 of the blinds added while they lie in the pot.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "PokerHandRank.h"
#include "PokerRoom.h"
#include "com/security/network/MessageBuffer.h"

namespace {

using devserver::PokerHandRank;
using devserver::PokerRoom;
using devserver::RoomFrame;
using Ids = std::vector<int>;

// An id is the rank's place times 4 plus the suit, with the ace first: card("A", 0) is 0,
// card("10", 1) is 9 * 4 + 1 = 37 and card("K", 1) is 49. An unknown rank gives -1.
int card(const std::string& rank, int suit) {
    static const char* const words[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int r = 0; r < 13; ++r)
        if (rank == words[r]) return r * 4 + suit;
    return -1;
}

TEST(PokerHandRankTest, JudgesTheBestFiveOfSeven) {
    struct Row {
        const char* name;
        Ids cards;
        int kind;
        Ids best;
    };
    // The kind is a code and not a ranking, since ace high has 10 and the royal flush 9; hands are
    // to be compared with beats() and ties(). The best five are ordered too: paired cards come
    // first, then falling ranks, and equal ranks start with the highest suit. In the wheel the ace
    // counts low and stands last. The full house row holds just four cards of suit 0, one short of
    // a flush.
    const Row rows[] = {
        {"royal flush",
         {card("A", 1), card("K", 1), card("Q", 1), card("J", 1), card("10", 1), card("2", 0), card("3", 2)},
         9,
         {card("A", 1), card("K", 1), card("Q", 1), card("J", 1), card("10", 1)}},
        {"the wheel is a five-high straight",
         {card("A", 0), card("2", 1), card("3", 2), card("4", 3), card("5", 0), card("9", 1), card("K", 2)},
         4,
         {card("5", 0), card("4", 3), card("3", 2), card("2", 1), card("A", 0)}},
        {"full house over a flush draw",
         {card("J", 0), card("J", 1), card("J", 2), card("5", 0), card("5", 1), card("9", 0), card("2", 0)},
         6,
         {card("J", 2), card("J", 1), card("J", 0), card("5", 1), card("5", 0)}},
        {"pair of kings with kickers",
         {card("K", 0), card("K", 1), card("9", 2), card("7", 3), card("4", 0), card("2", 1), card("3", 3)},
         1,
         {card("K", 1), card("K", 0), card("9", 2), card("7", 3), card("4", 0)}},
        {"ace high",
         {card("A", 0), card("K", 1), card("9", 2), card("7", 3), card("4", 0)},
         10,
         {card("A", 0), card("K", 1), card("9", 2), card("7", 3), card("4", 0)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PokerHandRank r = PokerHandRank::of(row.cards);
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.best, row.best);
    }
    const auto hand = [](Ids ids) { return PokerHandRank::of(ids); };
    // An ace kicker beats a king kicker; a six-high straight beats the wheel.
    EXPECT_TRUE(hand({card("9", 0), card("9", 1), card("A", 2), card("4", 0), card("2", 1)})
                    .beats(hand({card("9", 2), card("9", 3), card("K", 2), card("4", 1), card("2", 2)})));
    EXPECT_TRUE(hand({card("2", 0), card("3", 1), card("4", 2), card("5", 3), card("6", 0)})
                    .beats(hand({card("A", 0), card("2", 1), card("3", 2), card("4", 3), card("5", 0)})));
    // Suits do not break a tie: the same ranks in other suits are equal.
    EXPECT_TRUE(hand({card("2", 0), card("3", 1), card("4", 2), card("5", 3), card("7", 0)})
                    .ties(hand({card("2", 1), card("3", 2), card("4", 3), card("5", 0), card("7", 1)})));
}

class PokerRoomTest : public ::testing::Test {
protected:
    // The first six cards are the hole cards, two per chair, and the next five are the board: Q,
    // J, 5, 9 and 3. Aces therefore beat kings in chair 2 whenever both reach the showdown.
    static devserver::PokerRoomOptions options() {
        devserver::PokerRoomOptions o;
        o.bots = 2;
        o.botSeconds = 0;
        o.bet = 200;
        o.buyIn = 10000;
        // Me: A A; Bot1: 7 2; Bot2: K K; board Q J 5 4 3 (no straight for anyone but the board).
        o.stackedDeck = {card("A", 0), card("A", 1), card("7", 0), card("2", 1), card("K", 0), card("K", 1),
                         card("Q", 2), card("J", 3), card("5", 2), card("9", 3), card("3", 0)};
        // Appends the 41 ids not yet placed, so the deck holds 52 distinct cards.
        for (int id = 0; id < 52; ++id)
            if (std::find(o.stackedDeck.begin(), o.stackedDeck.end(), id) == o.stackedDeck.end())
                o.stackedDeck.push_back(id);
        return o;
    }
    // The body has 6 bytes: a 2-byte action tag and a 4-byte amount.
    static std::vector<char> action(int tag, int32_t money) {
        MessageBuffer b(8);
        b.putShort(static_cast<int16_t>(tag));
        b.putInt(money);
        return {b.getData(), b.getData() + b.getPosition()};
    }
    static size_t count(const std::vector<RoomFrame>& frames, int16_t command) {
        return static_cast<size_t>(std::count_if(frames.begin(), frames.end(),
                                                 [&](const RoomFrame& f) { return f.command == command; }));
    }
    // Counts the chips in front of the chairs without the pot, so a caller in the middle of a hand
    // has to add what has been bet.
    int64_t tableMoney(const PokerRoom& room) const {
        int64_t total = 0;
        for (int c = 0; c < PokerRoom::kChairs; ++c) total += room.chips(c);
        return total;
    }
};

TEST_F(PokerRoomTest, AHandWithARaiseAFoldAndTheShowdown) {
    PokerRoom room(options());
    auto out = room.join();
    EXPECT_EQ(out.front().command, 3005);
    out = room.tick(5);
    // Dealer chair 0, blinds 1 and 2; the bots posted, Me acts first.
    ASSERT_EQ(count(out, 3014), 1u);
    EXPECT_EQ(room.turnChair(), 0);
    // The blinds of 100 and 200 have already left the bots' chips: 29700 + 300 gives the 30000
    // bought in.
    const int64_t money = tableMoney(room) + 300;
    // A call that does not match is refused; nothing moves.
    out = room.onClientFrame(3019, action(3, 50));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].error, 1);
    EXPECT_EQ(room.lastRefusal(), "action not allowed");
    // Me raises to 600: Bot1 folds to the raise, Bot2 calls; the flop comes.
    out = room.onClientFrame(3019, action(6, 600));
    EXPECT_TRUE(room.folded(1));
    EXPECT_EQ(count(out, 3022), 1u);
    EXPECT_EQ(room.street(), 2);
    // The raise cost 600 of 10000; the call of 200 on the flop then leaves 9200.
    EXPECT_EQ(room.chips(0), 9400);
    // Bot2 bets the flop; Me calls, then it is checked down to the showdown.
    EXPECT_EQ(room.turnChair(), 0);
    out = room.onClientFrame(3019, action(3, 200));
    // The loop has to stop once the hand ends, because out keeps the frames of the last call and
    // the 3021 frame is looked for there. The guard bounds the loop if the hand does not end.
    for (int guard = 0; guard < 6 && room.phase() == PokerRoom::Phase::Playing; ++guard)
        out = room.onClientFrame(3019, action(2, 0));
    EXPECT_EQ(room.phase(), PokerRoom::Phase::Results);
    EXPECT_EQ(count(out, 3021), 1u);
    // Aces win the pot: 800 + 800 + Bot1's small blind.
    EXPECT_EQ(room.chips(0), 9200 + 1700);
    EXPECT_EQ(tableMoney(room), money);
    // After the results the next count-down starts.
    out = room.tick(10);
    EXPECT_EQ(count(out, 3012), 1u);
    EXPECT_EQ(room.phase(), PokerRoom::Phase::Waiting);
}

TEST_F(PokerRoomTest, AnAllInCalledRunsTheBoardOut) {
    auto o = options();
    o.bots = 2;
    PokerRoom room(o);
    room.join();
    room.tick(5);
    // Me shoves: Bot1 folds, Bot2 calls with everything it has; both hands run out.
    auto out = room.onClientFrame(3019, action(7, 9999));
    EXPECT_EQ(out.back().error, 1);
    out = room.onClientFrame(3019, action(7, 10000));
    EXPECT_EQ(room.phase(), PokerRoom::Phase::Results);
    EXPECT_EQ(room.board().size(), 5u);
    // The client's own 10000 comes back with Bot2's 10000 and the small blind of 100 that Bot1
    // folded.
    EXPECT_EQ(room.chips(0), 10000 + 10000 + 100);
    EXPECT_EQ(room.chips(2), 0);
}

TEST_F(PokerRoomTest, UnevenStacksAllInSplitIntoASidePot) {
    PokerRoom room(options());
    room.join();
    // Me buys 10.000 more at the table; a buy past the table's maximum is refused.
    MessageBuffer buy(8);
    buy.putInt(10000);
    buy.putByte(1);
    buy.putShort(0);
    // The purchase is made before the deal. Its body is a 4-byte amount, one byte and a 2-byte
    // number.
    auto out = room.onClientFrame(3020, {buy.getData(), buy.getData() + buy.getPosition()});
    ASSERT_EQ(count(out, 3020), 1u);
    EXPECT_EQ(room.chips(0), 20000);
    MessageBuffer tooMuch(8);
    tooMuch.putInt(90000);
    tooMuch.putByte(1);
    tooMuch.putShort(0);
    out = room.onClientFrame(3020, {tooMuch.getData(), tooMuch.getData() + tooMuch.getPosition()});
    // Another 90000 on top of 20000 is turned down, and the chips stay as they were.
    EXPECT_EQ(count(out, 2004), 1u);
    EXPECT_EQ(room.chips(0), 20000);

    room.tick(5);
    const int64_t money = tableMoney(room) + 300;
    out = room.onClientFrame(3019, action(7, 20000));
    ASSERT_EQ(room.phase(), PokerRoom::Phase::Results);
    const auto summary =
        std::find_if(out.begin(), out.end(), [](const RoomFrame& f) { return f.command == 3021; });
    ASSERT_NE(summary, out.end());
    MessageBuffer b(summary->payload.data(), static_cast<int>(summary->payload.size()));
    // The total is 20000 from the client, 10000 from Bot2 and 100 from Bot1.
    EXPECT_EQ(b.getLong(), 30100);
    b.getInt();
    b.getInt();
    EXPECT_EQ(b.getShort(), 2) << "the main pot and Me's own excess";
    b.getShort();
    // The main pot is what Bot2 could match, 10000 + 10000 + 100. The client's other 10000 forms
    // the second pot, which has no rival.
    EXPECT_EQ(b.getLong(), 20100);
    // Aces beat kings: Me takes both.
    EXPECT_EQ(room.chips(0), 30100);
    EXPECT_EQ(tableMoney(room), money);
}

TEST_F(PokerRoomTest, ReconnectDuringTheHandRestoresIt) {
    PokerRoom room(options());
    room.join();
    room.tick(5);
    room.clientLost();
    auto restore = room.reconnect();
    // The restore comes alone; the turn follows after the client has sent 3107.
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0].command, 3900);
    // The restore is acknowledged and the turn is offered again.
    const auto out = room.onClientFrame(3107, {});
    EXPECT_EQ(count(out, 3024), 1u);
}

}  // namespace
