/*
 * Builds server message bodies field by field, has the packet readers parse them, and compares the
 * results with the values written. The room info and game result bodies share one helper for their
 * card, score and history lists, so both tests rest on the same constants and field order. Values
 * placed after a list double as alignment checks: they come out right only if the reader consumed
 * the whole list, including entries it drops. Most of the bodies are also passed to
 * onlyWholeBodyReads, in addition to the field checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveBet.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveBetFail.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveJackPot.h"
#include "games/bacaynguhanh/BaCayNguHanhReceiveNotifyGameResultDetail.h"
#include "games/bacaynguhanh/CmdJoinRoomSuccess.h"
#include "games/bacaynguhanh/CmdRGameResult.h"
#include "games/bacaynguhanh/CmdRTableInfo.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;
using namespace bcnh;

namespace {

using Ints = std::vector<int32_t>;
using Cards = std::vector<std::vector<int32_t>>;
using Wins = std::vector<std::vector<bool>>;

// One door's entry in the score list, written as a short followed at once by its boolean.
struct Score {
    int score;
    bool win;
};

// The three per-door lists that the room info and the result share.
Body& doorLists(Body& b, const Cards& cards, const std::vector<Score>& scores, const Wins& histories) {
    b.shortv(static_cast<int>(cards.size()));
    for (const auto& door : cards) intList(b, door);
    b.shortv(static_cast<int>(scores.size()));
    // Score and flag alternate door by door; they are not two consecutive lists.
    for (const Score& s : scores) b.shortv(s.score).boolean(s.win);
    b.shortv(static_cast<int>(histories.size()));
    for (const auto& h : histories) boolList(b, h);
    return b;
}

const Cards kCards = {{0, 1, 2}, {4, 5, 6}, {8, 9, 10}, {12, 13, 14}, {16, 17, 18}, {48, 49, 51}};
const std::vector<Score> kScores = {{7, true}, {3, false}, {10, false}, {0, false}, {9, true}, {5, false}};
// Five histories against six doors of cards and scores, with the third one empty. Comparing the
// parsed value with this constant shows that the reader neither pads the list to six nor skips the
// empty entry.
const Wins kHistories = {{true, false}, {false}, {}, {true}, {false, false, true}};

// Only the jackpot, the cards and the jackpot door vary between callers. The door is written last,
// so a miscount in any earlier list would shift it.
Body roomBody(int64_t jackpot, const Cards& cards, int jackpotDoor) {
    Body b(BaCayNguHanhCommandIds::kRoomInfo);
    b.intv(42).intv(150000).intv(3).str("").str("Hoa").intv(9).intv(4);
    intList(b, {100, 500, 1000, 5000, 10000});
    b.longv(jackpot);
    doorLists(b, cards, kScores, kHistories);
    b.shortv(jackpotDoor);
    return b;
}

TEST(BaCayNguHanhPackets, RoomInfoCarriesJackpotCardsScoresAndHistories) {
    const Body good = roomBody(kBigGold, kCards, 2);
    auto r = readBody<CmdJoinRoomSuccess>(good);
    EXPECT_EQ(r.userId, 42);
    EXPECT_EQ(r.secondsLeft, 9);
    EXPECT_EQ(r.phase, 4);
    EXPECT_EQ(r.chips, (Ints{100, 500, 1000, 5000, 10000}));
    EXPECT_EQ(r.jackpot, kBigGold);  // all 64 bits, not the low word
    EXPECT_EQ(r.cards, kCards);
    // Stops the test here on a wrong size, because the next checks index into the list.
    ASSERT_EQ(r.scores.size(), 6u);
    EXPECT_EQ(r.scores[2].score, 10);
    EXPECT_TRUE(r.scores[4].win);
    EXPECT_EQ(r.histories, kHistories);
    EXPECT_EQ(r.jackpotDoor, 2);
    // The body carries per-door histories only, so this separate field has to stay empty.
    EXPECT_TRUE(r.history.empty());
    EXPECT_TRUE(onlyWholeBodyReads<CmdJoinRoomSuccess>(good));

    // Door lists past the house are read and dropped; the fields after them still line up.
    Cards seven = kCards;
    // A seventh card list makes the count 7. The reader keeps six and still has to consume these
    // three values, or the scores and the final door 1 would be misread.
    seven.push_back({1, 2, 3});
    auto extra = readBody<CmdJoinRoomSuccess>(roomBody(5, seven, 1));
    EXPECT_EQ(extra.cards.size(), 6u);
    EXPECT_EQ(extra.jackpotDoor, 1);

    Body tooMany(BaCayNguHanhCommandIds::kRoomInfo);
    tooMany.intv(1).intv(1).intv(1).str("").str("").intv(1).intv(0);
    // The card count claims 3000 lists, but the body ends right there with none of them present.
    intList(tooMany, {}).longv(0).shortv(3000);
    readBody<CmdJoinRoomSuccess>(tooMany, false);
}

TEST(BaCayNguHanhPackets, ResultReadsEveryListAndTheTrailingValues) {
    Body good(BaCayNguHanhCommandIds::kGameResult);
    doorLists(good, kCards, kScores, kHistories);
    // The result continues after the shared lists with one more int list and a single int, where
    // the room info has its jackpot door.
    intList(good, {7, 8});
    good.intv(99);
    auto r = readBody<CmdRGameResult>(good);
    EXPECT_EQ(r.cards, kCards);
    EXPECT_EQ(r.scores.size(), 6u);
    EXPECT_FALSE(r.scores[3].win);
    EXPECT_EQ(r.histories, kHistories);
    EXPECT_EQ(r.extraList, (Ints{7, 8}));
    EXPECT_EQ(r.extraValue, 99);
    EXPECT_TRUE(onlyWholeBodyReads<CmdRGameResult>(good));
}

TEST(BaCayNguHanhPackets, BauCuaLayoutsWithTheJackpotAfterThem) {
    Body detail(BaCayNguHanhCommandIds::kGameResultDetail);
    // Three records are announced but two survive: door 6 is dropped and door 1 moves up to index
    // 1. The jackpot behind them reads correctly only if the dropped record's three ints are
    // consumed.
    detail.intv(-500).intv(2000).shortv(3);
    detail.intv(5).intv(0).intv(700);  // the house's door is a door
    detail.intv(6).intv(0).intv(900);  // no such door
    detail.intv(1).intv(0).intv(1200);
    detail.longv(kBigGold);
    auto d = readBody<BaCayNguHanhReceiveNotifyGameResultDetail>(detail);
    EXPECT_EQ(d.change, -500);
    EXPECT_EQ(d.gold, 2000);
    ASSERT_EQ(d.results.size(), 2u);
    EXPECT_EQ(d.results[0].door, 5);
    EXPECT_EQ(d.results[1].amount, 1200);
    EXPECT_EQ(d.jackpot, kBigGold);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayNguHanhReceiveNotifyGameResultDetail>(detail));

    Body info(BaCayNguHanhCommandIds::kUpdateTableInfo);
    // The closing short counts the records that follow, including the one for door 5 that the
    // reader leaves out of both doors and totals.
    info.intv(42).intv(3000).intv(-100).intv(77).intv(4).shortv(2);
    info.intv(4).intv(900).intv(100);
    info.intv(5).intv(800).intv(0);  // the house takes no bets
    info.longv(123456789);
    auto t = readBody<CmdRTableInfo>(info);
    EXPECT_EQ(t.session, 77);
    EXPECT_EQ(t.doors, (Ints{4}));
    EXPECT_EQ(t.totals, (Ints{900}));
    EXPECT_EQ(t.jackpot, 123456789);
    EXPECT_TRUE(onlyWholeBodyReads<CmdRTableInfo>(info));

    Body bet(BaCayNguHanhCommandIds::kBet);
    // The leading 42 takes a long here, unlike the int used in the room and table bodies. Of the
    // two bet records, door 0 is kept and door 5 is left out.
    bet.longv(42).intv(1000).intv(500).intv(3).shortv(2);
    bet.intv(0).intv(500).intv(500);
    bet.intv(5).intv(1).intv(1);
    auto b = readBody<BaCayNguHanhReceiveBet>(bet);
    EXPECT_EQ(b.doors, (Ints{0}));
}

TEST(BaCayNguHanhPackets, BetFailAndJackpotWin) {
    const Body fail = Body(BaCayNguHanhCommandIds::kBetFail).str("Het tien").boolean(true);
    auto f = readBody<BaCayNguHanhReceiveBetFail>(fail);
    EXPECT_EQ(f.message, "Het tien");
    EXPECT_TRUE(f.flag);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayNguHanhReceiveBetFail>(fail));

    // The jackpot is an int in this message, while the room, detail and table messages send it as
    // a long.
    const Body win = Body(BaCayNguHanhCommandIds::kJackPot).shortv(3).intv(250000).intv(1000).intv(900000);
    auto j = readBody<BaCayNguHanhReceiveJackPot>(win);
    EXPECT_EQ(j.door, 3);
    EXPECT_EQ(j.amount, 250000);
    EXPECT_EQ(j.jackpot, 1000);
    EXPECT_EQ(j.gold, 900000);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayNguHanhReceiveJackPot>(win));
}

}  // namespace
