/*
 * Writes poker server packets byte by byte, parses them with the packet classes and compares the
 * fields, then does the reverse for the packets the client sends. The builders at the top put the
 * fields in wire order, with a count in front of each list, and let a test choose counts that do
 * not fit the data. A correct body is read once for its values and then checked so that shortened
 * copies are refused. The tables of rows cover the limits: some lists that are too long fail the
 * packet, others are read and trimmed to five chairs. The tests share only the builders and keep
 * no state between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/poker/CmdReceivePokerChangeTurn.h"
#include "games/poker/CmdReceivePokerCommunityCards.h"
#include "games/poker/CmdReceivePokerGetMoneyFromWallet.h"
#include "games/poker/CmdReceivePokerPlayerAction.h"
#include "games/poker/CmdReceivePokerPlayerConfirmAction.h"
#include "games/poker/CmdReceivePokerPotInfo.h"
#include "games/poker/CmdReceivePokerRequestViewInfo.h"
#include "games/poker/CmdReceivePokerStartGame.h"
#include "games/poker/CmdReceivePokerSuggestButtonGetMoney.h"
#include "games/poker/CmdReceivePokerSummary.h"
#include "games/poker/CmdReceivePokerTableReconnect.h"
#include "games/poker/CmdReceivePokerUpdateAutoStart.h"
#include "games/poker/CmdReceivePokerUserExitRoom.h"
#include "games/poker/CmdSendPokerGetMoneyFromWallet.h"
#include "games/poker/CmdSendPokerJoinRoom.h"
#include "games/poker/CmdSendPokerPlayerAction.h"
#include "games/poker/PokerCommandIds.h"
#include "games/poker/PokerReceiveKickFromRoom.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ids = std::vector<int>;

// A pot of 3021 and 3100: kind, amount, index, winners, kickers.
Body& pot(Body& b, int kind, int64_t amount, int index, int winners, const Ids& best, const Ids& kickers) {
    b.shortv(kind).longv(amount).shortv(index).shortv(winners);
    // Winner w sits in chair w, gets half the pot and holds kBigGold + w chips, so records read in
    // the wrong order show up. The winners share one list of best cards.
    for (int w = 0; w < winners; ++w) shortList(b.shortv(w).longv(amount / 2).longv(kBigGold + w), best);
    return shortList(b, kickers);
}

// 3021: two pots, the first with two winners.
Body summaryBody(int potCount, const Ids& board, const std::vector<int64_t>& chips,
                 const Ids& best = {0, 4, 8, 12, 51}) {
    Body b(PokerCommandIds::kSummary);
    b.longv(kBigGold * 2).intv(6).intv(3).shortv(potCount);
    // The count is written as given, but the pots that follow are two or none. A count of 30000
    // therefore promises far more than the body holds, and a count of -1 is followed directly by
    // the shown cards.
    if (potCount > 0) {
        pot(b, 9, kBigGold * 2, 0, 2, best, {1, 60});
        pot(b, 1, 300, 1, 1, {2, 3, 5, 7, 9}, {});
    }
    // Two shown hands: chair 0 with cards 10 and 11, and chair 3 with -1 and 99, both outside the
    // deck.
    b.shortv(2).shortv(0).shortv(10).shortv(11).shortv(3).shortv(-1).shortv(99);
    shortList(b, board);
    return longList(b, chips);
}

Body startBody(const std::vector<int32_t>& hole, const std::vector<bool>& inHand, const Ids& states) {
    Body b(PokerCommandIds::kStartGame);
    // The chair flags and the start states each carry their own count, so their lengths can be
    // varied separately from the hole cards.
    intList(b, hole).shortv(1).shortv(2).shortv(3).intv(50).intv(100);
    boolList(b, inHand);
    return shortList(b, states);
}

// The number of chairs sets the length of the three lists with one entry per chair, while the hole
// cards come with their own count.
Body viewInfoBody(int chairs, const std::vector<Ids>& hole) {
    Body b(PokerCommandIds::kRequestViewInfo);
    b.longv(kBigGold).intv(6).intv(3).shortv(1);
    pot(b, 2, kBigGold, 0, 1, {0, 1, 2, 3, 4}, {});
    b.byte(2).intv(77).longv(kBigGold + 1);
    boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true));
    shortList(b, Ids(static_cast<size_t>(chairs), 1));
    longList(b, std::vector<int64_t>(static_cast<size_t>(chairs), 5));
    b.shortv(static_cast<int>(hole.size()));
    for (const Ids& h : hole) shortList(b, h);
    shortList(b, {8, 9, 10});
    return b.shortv(4);
}

// `written` player records follow the count `players` (all of them when -1).
Body reconnectBody(const Ids& statuses, int players, const std::vector<Ids>& hole, int written = -1) {
    Body b(PokerCommandIds::kTableReconnect, 0);
    b.longv(kBigGold * 3).intv(6).intv(3).shortv(1);
    // The pot in a reconnect is shorter than in a summary: no amount, index or kickers are written
    // for it.
    b.shortv(7).shortv(1);  // hand kind, one winner
    shortList(b.shortv(2).longv(kBigGold).longv(kBigGold * 4), {0, 1, 2, 3, 4});
    b.byteList(statuses);
    // Five entries whatever the number of statuses, so the rows also show that this list is not
    // held to the status count.
    intList(b, {0, 1, 0, 0, 0});
    b.shortv(players);
    for (int i = 0; i < (written < 0 ? players : written); ++i)
        player(b, 100 + i, "p" + std::to_string(i), kBigGold + i, 9);
    // The bytes of 0 stand between the values the test reads back: bet, table number 12, phase 1,
    // owner chair 3 and my chair 2.
    b.byte(0).longv(kBigGold).intv(12).byte(1).byte(0).byte(3).byte(0).byte(2);
    boolList(b, {true});
    b.shortv(static_cast<int>(hole.size()));
    for (const Ids& h : hole) shortList(b, h);
    shortList(b, {20, 21, 22, 23});
    longList(b, {1});
    return b.longv(kBigGold * 5).shortv(1);
}

// These packets have no lists, so each field has a fixed place and a body one byte short already
// lacks part of its last field.
TEST(PokerPackets, FixedLayoutsReadEveryFieldAndRefuseEveryCut) {
    auto exit = readBody<CmdReceivePokerUserExitRoom>(Body(PokerCommandIds::kUserExitRoom).byte(4));
    EXPECT_EQ(exit.chair, 4);
    auto kick = readBody<PokerReceiveKickFromRoom>(Body(PokerCommandIds::kKickFromRoom).byte(2).byte(6));
    EXPECT_EQ(kick.chair, 2);
    EXPECT_EQ(kick.reason, 6);
    auto autoStart = readBody<CmdReceivePokerUpdateAutoStart>(
        Body(PokerCommandIds::kUpdateAutoStart).boolean(true).intv(9).intv(-1));
    EXPECT_EQ(autoStart.seconds, 9);
    auto action = readBody<CmdReceivePokerPlayerAction>(
        Body(PokerCommandIds::kPlayerAction).shortv(3).shortv(1).intv(250));
    EXPECT_EQ(action.chair, 3);
    EXPECT_EQ(action.action, 1);
    EXPECT_EQ(action.money, 250);
    auto wallet = readBody<CmdReceivePokerGetMoneyFromWallet>(
        Body(PokerCommandIds::kGetMoneyFromWallet).intv(5000).shortv(1));
    EXPECT_EQ(wallet.money, 5000);
    EXPECT_EQ(wallet.chair, 1);
    // Kept in a variable because the same bytes are read for their values here and cut into
    // shorter bodies further down.
    const std::vector<char> offerBody =
        Body(PokerCommandIds::kSuggestButtonGetMoney).intv(100).intv(2000).longv(kBigGold).byte(1).shortv(4);
    auto offer = readBody<CmdReceivePokerSuggestButtonGetMoney>(offerBody);
    EXPECT_EQ(offer.minBuyIn, 100);
    EXPECT_EQ(offer.maxBuyIn, 2000);
    EXPECT_EQ(offer.gold, kBigGold);
    EXPECT_EQ(offer.autoTopUp, 1);
    EXPECT_EQ(offer.chair, 4);
    auto confirm = readBody<CmdReceivePokerPlayerConfirmAction>(
        Body(PokerCommandIds::kPlayerConfirmAction).shortv(5).shortv(1));
    EXPECT_EQ(confirm.actionTag, 5);
    EXPECT_EQ(confirm.keep, 1);
    // A negative amount too large for 32 bits must come back unchanged, with its sign.
    EXPECT_EQ(readBody<CmdReceivePokerPotInfo>(Body(PokerCommandIds::kPotInfo).longv(-kBigGold)).pot,
              -kBigGold);

    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerUserExitRoom>(Body(3008).byte(4)));
    EXPECT_TRUE(onlyWholeBodyReads<PokerReceiveKickFromRoom>(Body(3010).byte(2).byte(6)));
    EXPECT_TRUE(
        onlyWholeBodyReads<CmdReceivePokerUpdateAutoStart>(Body(3012).boolean(true).intv(9).intv(-1)));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerPlayerAction>(Body(3019).shortv(3).shortv(1).intv(250)));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerGetMoneyFromWallet>(Body(3020).intv(5000).shortv(1)));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerSuggestButtonGetMoney>(offerBody));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerPlayerConfirmAction>(Body(3025).shortv(5).shortv(1)));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerPotInfo>(Body(3031).longv(1)));
}

TEST(PokerPackets, StartGameReadsHoleCardsBlindsAndChairLists) {
    // Valid cards are 0 to 51, so the 52 is the first value past the deck and is read as a
    // face-down card. The packet stays valid. The negative start state is no card and is kept as
    // it is.
    const Body good = startBody({51, 52}, {true, false, true, true, false}, {0, -2, 0, 0, 0});
    auto s = readBody<CmdReceivePokerStartGame>(good);
    EXPECT_EQ(s.holeCards, (Ids{51, PokerTable::kFaceDownCard}));
    EXPECT_EQ(s.dealerChair, 1);
    EXPECT_EQ(s.smallBlindChair, 2);
    EXPECT_EQ(s.bigBlindChair, 3);
    EXPECT_EQ(s.smallBlind, 50);
    EXPECT_EQ(s.bigBlind, 100);
    EXPECT_EQ(s.inHand, (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(s.startStates, (Ids{0, -2, 0, 0, 0}));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerStartGame>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t holes;
        size_t chairs;
    };
    // The two limits work differently: a third hole card makes the whole packet fail, while seven
    // chairs are read and the last two dropped.
    const Row rows[] = {
        {"a watcher gets no hole cards", startBody({}, {true, true}, {0, 0}), true, 0, 2},
        {"three hole cards", startBody({1, 2, 3}, {true}, {0}), false, 0, 0},
        {"seven chairs keep five", startBody({1, 2}, std::vector<bool>(7, true), Ids(7, 0)), true, 2, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = readBody<CmdReceivePokerStartGame>(r.body, r.ok);
        // After a refused body only the refusal counts; the fields may be half filled and are not
        // looked at.
        if (!r.ok) continue;
        EXPECT_EQ(p.holeCards.size(), r.holes);
        EXPECT_EQ(p.inHand.size(), r.chairs);
        EXPECT_EQ(p.startStates.size(), r.chairs);
    }

    struct CountRow {
        const char* name;
        int count;
        bool ok;
    };
    // A negative count is read as an empty list and does not fail the packet, but a count that the
    // body cannot hold does.
    const CountRow counts[] = {
        {"no hole cards", 0, true}, {"negative", -3, true}, {"larger than the body", 30000, false}};
    for (const CountRow& r : counts) {
        SCOPED_TRACE(r.name);
        Body b(PokerCommandIds::kStartGame);
        // No cards follow the count, and both chair lists are empty, so the count alone decides
        // the result.
        b.shortv(r.count).shortv(1).shortv(2).shortv(3).intv(50).intv(100).shortv(0).shortv(0);
        auto p = readBody<CmdReceivePokerStartGame>(b, r.ok);
        if (r.ok) {
            EXPECT_TRUE(p.holeCards.empty());
        }
    }
}

TEST(PokerPackets, SummaryReadsPotsWinnersShownCardsBoardAndChips) {
    // The fifth board card, 70, lies outside the deck to show that the face-down rule also holds
    // for the board.
    const Body good = summaryBody(2, {0, 1, 2, 3, 70}, {kBigGold, 0, 5, 6, 7});
    auto s = readBody<CmdReceivePokerSummary>(good);
    EXPECT_EQ(s.summary.total, kBigGold * 2);
    EXPECT_EQ(s.summary.summaryTime, 6);
    EXPECT_EQ(s.summary.secondsPerPot, 3);
    ASSERT_EQ(s.summary.pots.size(), 2u);
    const PokerPot& first = s.summary.pots[0];
    EXPECT_EQ(first.handKind, 9);
    EXPECT_EQ(first.amount, kBigGold * 2);
    EXPECT_EQ(first.potIndex, 0);
    ASSERT_EQ(first.winners.size(), 2u);
    EXPECT_EQ(first.winners[1].chair, 1);
    // Half of the first pot of kBigGold * 2.
    EXPECT_EQ(first.winners[1].money, kBigGold);
    EXPECT_EQ(first.winners[1].tableChips, kBigGold + 1);
    EXPECT_EQ(first.winners[0].cards, (Ids{0, 4, 8, 12, 51}));
    // A kicker of 60 is turned face down and keeps its place in the list.
    EXPECT_EQ(first.kickers, (Ids{1, PokerTable::kFaceDownCard}));
    EXPECT_EQ(s.summary.pots[1].potIndex, 1);
    EXPECT_TRUE(s.summary.pots[1].kickers.empty());
    ASSERT_EQ(s.shownCards.size(), 2u);
    EXPECT_EQ(s.shownCards[0].card2, 11);
    EXPECT_EQ(s.shownCards[1].chair, 3);
    // Both ends of the range are covered: -1 lies below the deck and 99 above it.
    EXPECT_EQ(s.shownCards[1].card1, PokerTable::kFaceDownCard);
    EXPECT_EQ(s.shownCards[1].card2, PokerTable::kFaceDownCard);
    EXPECT_EQ(s.boardCards, (Ids{0, 1, 2, 3, PokerTable::kFaceDownCard}));
    EXPECT_EQ(s.tableChips, (std::vector<int64_t>{kBigGold, 0, 5, 6, 7}));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerSummary>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t pots;
        size_t chips;
    };
    // With a pot count of -1 the reader must take no pot bytes, or the board and the one chip
    // entry after it would be read from the wrong place. Board and best hand allow five cards and
    // a sixth is refused, while surplus chip entries are only trimmed.
    const Row rows[] = {
        {"no pots", summaryBody(0, {}, {}), true, 0, 0},
        {"negative pot count", summaryBody(-1, {1}, {1}), true, 0, 1},
        {"pot count larger than the body", summaryBody(30000, {}, {}), false, 0, 0},
        {"six board cards", summaryBody(2, {0, 1, 2, 3, 4, 5}, {}), false, 0, 0},
        {"six best cards", summaryBody(2, {}, {}, {0, 1, 2, 3, 4, 5}), false, 0, 0},
        {"seven chip entries keep five", summaryBody(2, {}, std::vector<int64_t>(7, 1)), true, 2, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = readBody<CmdReceivePokerSummary>(r.body, r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(p.summary.pots.size(), r.pots);
        EXPECT_EQ(p.tableChips.size(), r.chips);
    }
}

TEST(PokerPackets, CommunityCardsChangeTurnFlagsAndLimits) {
    // The 255 is the card that is not turned up yet; it comes back as the face-down value beside
    // the two known cards.
    const Body flop = shortList(Body(PokerCommandIds::kCommunityCards).shortv(2), {5, 6, 255});
    auto c = readBody<CmdReceivePokerCommunityCards>(flop);
    EXPECT_EQ(c.street, 2);
    EXPECT_EQ(c.cards, (Ids{5, 6, PokerTable::kFaceDownCard}));
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerCommunityCards>(flop));
    // One packet brings three cards at most, so a fourth is refused.
    readBody<CmdReceivePokerCommunityCards>(shortList(Body(3022).shortv(2), {1, 2, 3, 4}), false);

    auto turn = [](const Ids& flags) {
        Body b(PokerCommandIds::kChangeTurn);
        shortList(b.shortv(3).intv(15).intv(200).intv(400), flags);
        // The four amounts differ by one, so two fields read in exchanged order would not go
        // unnoticed. They are, in order, half pot, two thirds of the pot, maximum bet and all-in.
        return b.shortv(-1).longv(kBigGold).longv(kBigGold + 1).longv(kBigGold + 2).longv(kBigGold + 3);
    };
    auto t = readBody<CmdReceivePokerChangeTurn>(turn({1, 0, 1}));
    EXPECT_EQ(t.chair, 3);
    EXPECT_EQ(t.seconds, 15);
    EXPECT_EQ(t.callMoney, 200);
    EXPECT_EQ(t.minRaise, 400);
    EXPECT_EQ(t.preselectedTag, -1);
    EXPECT_EQ(t.halfPot, kBigGold);
    EXPECT_EQ(t.twoThirdsPot, kBigGold + 1);
    EXPECT_EQ(t.maxBet, kBigGold + 2);
    EXPECT_EQ(t.allIn, kBigGold + 3);
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerChangeTurn>(turn({1, 0, 1})));

    struct Row {
        const char* name;
        Ids flags;
        std::vector<bool> allowed;  // tags 0 to 8
    };
    // The list position is the action tag and any value other than 0 allows it, which is why the 2
    // in the first row counts. Eight tags are kept, so a flag for tag 8 has no effect.
    const Row rows[] = {
        {"a short list leaves the rest disabled", {1, 0, 2}, {1, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"no flags", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a ninth flag is dropped", {0, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = readBody<CmdReceivePokerChangeTurn>(turn(r.flags));
        // The loop runs on to tag 8, one past the last tag kept, and that query must answer false
        // like the one for -1 below.
        for (int tag = 0; tag < 9; ++tag)
            EXPECT_EQ(p.isAllowed(tag), r.allowed[static_cast<size_t>(tag)]) << tag;
        EXPECT_FALSE(p.isAllowed(-1));
    }
}

TEST(PokerPackets, ViewInfoKeepsFiveChairsAndBoundsHoleCards) {
    // A hand may be empty, but its entry still holds the chair's place: the two face-down cards
    // stay at index 2 although chair 1 has none.
    const Body good = viewInfoBody(5, {{0, 1}, {}, {52, -1}, {2, 3}, {4, 5}});
    auto v = readBody<CmdReceivePokerRequestViewInfo>(good);
    ASSERT_EQ(v.summary.pots.size(), 1u);
    EXPECT_EQ(v.summary.pots[0].amount, kBigGold);
    EXPECT_EQ(v.phase, 2);
    // Checked although its name calls it unused, because the fields after it are read correctly
    // only if these four bytes are consumed.
    EXPECT_EQ(v.unusedInt, 77);
    EXPECT_EQ(v.currentPot, kBigGold + 1);
    EXPECT_EQ(v.holdsCards.size(), 5u);
    EXPECT_EQ(v.actions, (Ids{1, 1, 1, 1, 1}));
    ASSERT_EQ(v.holeCards.size(), 5u);
    EXPECT_EQ(v.holeCards[2], (Ids{PokerTable::kFaceDownCard, PokerTable::kFaceDownCard}));
    EXPECT_EQ(v.boardCards, (Ids{8, 9, 10}));
    EXPECT_EQ(v.dealerChair, 4);
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerRequestViewInfo>(good));

    // Eight chairs come in and five are kept. The surplus must still be read from the body, or the
    // board and the dealer chair at its end would be wrong.
    auto many = readBody<CmdReceivePokerRequestViewInfo>(viewInfoBody(8, std::vector<Ids>(8, Ids{1, 2})));
    EXPECT_EQ(many.holdsCards.size(), 5u);
    EXPECT_EQ(many.actions.size(), 5u);
    EXPECT_EQ(many.unusedLongs.size(), 5u);
    EXPECT_EQ(many.holeCards.size(), 5u);
    EXPECT_EQ(many.dealerChair, 4);
    // Three cards in one hand fail the whole packet, even with the right number of chairs.
    readBody<CmdReceivePokerRequestViewInfo>(viewInfoBody(5, {{1, 2, 3}}), false);
}

TEST(PokerPackets, ReconnectReadsTheTableAndDropsMismatchedChairLists) {
    const Ids statuses{3, 3, 0, 1, 5};
    const Body good = reconnectBody(statuses, 5, {{0, 1}, {}, {}, {}, {}});
    auto r = readBody<CmdReceivePokerTableReconnect>(good);
    EXPECT_EQ(r.summary.total, kBigGold * 3);
    ASSERT_EQ(r.summary.pots.size(), 1u);
    EXPECT_EQ(r.summary.pots[0].handKind, 7);
    // The packet has no amount or index for this pot, so both read as 0 and the kickers are empty.
    EXPECT_EQ(r.summary.pots[0].amount, 0);
    EXPECT_EQ(r.summary.pots[0].potIndex, 0);
    ASSERT_EQ(r.summary.pots[0].winners.size(), 1u);
    EXPECT_EQ(r.summary.pots[0].winners[0].tableChips, kBigGold * 4);
    EXPECT_TRUE(r.summary.pots[0].kickers.empty());
    EXPECT_EQ(r.statuses, statuses);
    EXPECT_EQ(r.actions, (std::vector<int32_t>{0, 1, 0, 0, 0}));
    ASSERT_EQ(r.players.size(), 5u);
    // No chair number is passed to the player record; the chair follows from its position in the
    // list.
    EXPECT_EQ(r.players[4].chair, 4);
    EXPECT_EQ(r.players[4].gold, kBigGold + 4);
    EXPECT_EQ(r.tableBet, kBigGold);
    EXPECT_EQ(r.tableNumber, 12);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.ownerChair, 3);
    EXPECT_EQ(r.myChair, 2);
    EXPECT_EQ(r.holeCards[0], (Ids{0, 1}));
    EXPECT_EQ(r.boardCards, (Ids{20, 21, 22, 23}));
    EXPECT_EQ(r.currentPot, kBigGold * 5);
    EXPECT_EQ(r.dealerChair, 1);
    EXPECT_TRUE(onlyWholeBodyReads<CmdReceivePokerTableReconnect>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
    };
    // The player count must equal the status count, so 4 against 5 and 3 against 2 are both
    // refused. Seven of each agree and are accepted, trimmed to five. In the row with a count of
    // 3000 only five records are written, so the body ends long before the count is reached.
    const Row rows[] = {
        {"no chairs at all", reconnectBody({}, 0, {}), true},
        {"fewer players than statuses", reconnectBody(statuses, 4, {}), false},
        {"more players than statuses", reconnectBody({1, 1}, 3, {}), false},
        {"seven chairs each keep five", reconnectBody(Ids(7, 1), 7, {}), true},
        {"player count larger than the body", reconnectBody(statuses, 3000, {}, 5), false},
        {"three hole cards", reconnectBody(statuses, 5, {{1, 2, 3}}), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        readBody<CmdReceivePokerTableReconnect>(row.body, row.ok);
    }
}

TEST(PokerPackets, SendersWriteTheirBodies) {
    CmdSendPokerJoinRoom join;
    join.betIndex = 3;
    join.buyIn = 0x01020304;
    join.autoTopUp = true;
    // The fields have to be set first, because this call writes their current values into the
    // body.
    join.putData();
    EXPECT_EQ(join.commandId, 2103);
    EXPECT_EQ(join.controllerId, 1);
    // One byte for the bet, the buy-in as four bytes with the highest first, and one byte for the
    // flag.
    EXPECT_EQ(sent(join), (std::vector<uint8_t>{3, 1, 2, 3, 4, 1}));

    CmdSendPokerPlayerAction action;
    action.actionTag = 7;
    action.money = -2;
    action.putData();
    EXPECT_EQ(action.commandId, 3019);
    // The tag takes two bytes and the money four; -2 in two's complement is FF FF FF FE.
    EXPECT_EQ(sent(action), (std::vector<uint8_t>{0, 7, 0xFF, 0xFF, 0xFF, 0xFE}));

    CmdSendPokerGetMoneyFromWallet wallet;
    wallet.amount = 1000;
    wallet.chair = 4;
    wallet.putData();
    EXPECT_EQ(wallet.commandId, 3020);
    // 1000 is 0x3E8, so the amount ends in 3, E8; the chair is the last byte of the body.
    EXPECT_EQ(sent(wallet), (std::vector<uint8_t>{0, 0, 3, 0xE8, 0, 0, 4}));
}

}  // namespace
