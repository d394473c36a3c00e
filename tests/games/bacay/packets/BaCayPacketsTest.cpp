/*
 * Checks the byte layout of the BaCay packets in both directions. Builders write a body field by
 * field in wire order; readBody turns it into a packet whose fields are compared, and its optional
 * second argument says whether the read should succeed. Tables of odd bodies pin which are refused
 * and which are trimmed to six chairs. The last test goes the other way, filling senders and
 * comparing the bytes they write. Fields are found by position alone, so a builder, its reader and
 * the expected values must change together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/bacay/BaCayCmdRInfoTableReconnect.h"
#include "games/bacay/BaCayCmdRKickFromRoom.h"
#include "games/bacay/BaCayCmdRRequestViewInfo.h"
#include "games/bacay/BaCayCmdRStartGame.h"
#include "games/bacay/BaCayCmdRUpdateAutoStart.h"
#include "games/bacay/BaCayCmdRUserExitRoom.h"
#include "games/bacay/BaCayCmdSBet.h"
#include "games/bacay/BaCayCmdSInviteBetExtra.h"
#include "games/bacay/BaCayCmdSResponseInviteBetExtra.h"
#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/BaCayNotifyGameResult.h"
#include "games/bacay/BaCayReceiveBetError.h"
#include "games/bacay/BaCayReceiveBetExtraResult.h"
#include "games/bacay/BaCayReceiveBetStart.h"
#include "games/bacay/BaCayReceiveChangeDealer.h"
#include "games/bacay/BaCayReceiveInviteBetExtra.h"
#include "games/bacay/BaCayReceivePlayerBet.h"
#include "games/bacay/BaCayReceivePlayerCard.h"
#include "games/bacay/BaCayReceivePlayerJoinChicken.h"
#include "games/bacay/BaCayReceivePlayerShowCard.h"
#include "games/bacay/BaCayReceiveResponseBetExtra.h"
#include "games/bacay/BaCayReceiveRoomInfo.h"
#include "games/bacay/BaCayReceiveThiChuongResult.h"
#include "games/bacay/BaCayReceiveUpdatePlayerData.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ids = std::vector<int>;
// What a reader must give for a card id outside 0 to 51; the tests feed 52, 60, 99 and 255.
constexpr int kDown = BaCayTable::kFaceDownCard;

// A seat record of 3101 and 3900: shown cards when `cards` is not empty, a bet when non-zero.
struct Deck {
    int chair;
    Ids cards;
    int64_t bet;
    bool chicken;
    int status;
    int32_t level;
};

// The record has no fixed length: cards and bet are written only after a true flag. An empty list
// or a zero bet leaves just the false flag, so a hand shown with no cards cannot be built here.
Body& deck(Body& b, const Deck& d) {
    b.byte(d.chair).boolean(!d.cards.empty());
    if (!d.cards.empty()) b.byteList(d.cards);
    b.boolean(d.bet != 0);
    if (d.bet != 0) b.longv(d.bet);
    return b.boolean(d.chicken).byte(d.status).intv(d.level);
}

Body& decks(Body& b, const std::vector<Deck>& ds) {
    b.byte(static_cast<int>(ds.size()));
    for (const Deck& d : ds) deck(b, d);
    return b;
}

// The first record has both optional parts and an unknown card, 60; the second has neither and a
// negative level. Reading the pair shows that the reader steps correctly over long and short
// records.
const std::vector<Deck> kDecks{{0, {0, 13, 60}, kBigGold, true, 2, 1}, {3, {}, 0, false, 0, -1}};

// Only flag 1 brings the list and the seats; with another flag ds is ignored. The last three
// fields follow in either case, so a reader that mistakes the length of the seats gets them wrong.
Body viewInfoBody(int flag, const std::vector<Deck>& ds) {
    Body b(BaCayCommandIds::kViewInfo);
    b.byte(flag);
    if (flag == 1) decks(b.byteList({0, 1, 2}), ds);
    return b.intv(5000).intv(12).byte(3);
}

// Statuses and players are counted separately so that a row can make them disagree. Player i gets
// kBigGold + i gold, which shows whether the sixth record was read at its proper place.
Body reconnectBody(const Ids& statuses, int players, const std::vector<Deck>& ds, const Ids& own) {
    Body b(BaCayCommandIds::kTableReconnect);
    b.byteList(statuses).shortv(players);
    for (int i = 0; i < players; ++i) player(b, 70 + i, "b" + std::to_string(i), kBigGold + i, 0);
    b.byte(0).longv(kBigGold).intv(33).byte(1).byte(0).byte(0).byte(0).byte(4);
    b.byte(2).byte(2).intv(9).longv(kBigGold * 2);
    decks(b, ds).byteList(own);
    return b.byte(2).longv(kBigGold).longv(500);
}

TEST(BaCayPackets, FixedLayoutsReadEveryFieldAndRefuseEveryCut) {
    EXPECT_EQ(readBody<BaCayCmdRUserExitRoom>(Body(3008).byte(5)).chair, 5);
    auto kick = readBody<BaCayCmdRKickFromRoom>(Body(3010).byte(2).byte(9));
    EXPECT_EQ(kick.reason, 9);
    EXPECT_EQ(readBody<BaCayCmdRUpdateAutoStart>(Body(3012).boolean(true).intv(4)).seconds, 4);
    auto invite = readBody<BaCayReceiveInviteBetExtra>(Body(3300).intv(1).byte(3));
    EXPECT_EQ(invite.level, 1);
    EXPECT_EQ(invite.chair, 3);
    auto chicken = readBody<BaCayReceivePlayerJoinChicken>(Body(3302).byte(2).longv(kBigGold));
    EXPECT_EQ(chicken.chair, 2);
    EXPECT_EQ(chicken.chickenPot, kBigGold);
    auto bet = readBody<BaCayReceivePlayerBet>(Body(3303).longv(kBigGold + 7).byte(1));
    EXPECT_EQ(bet.bet, kBigGold + 7);
    EXPECT_EQ(bet.chair, 1);
    EXPECT_EQ(readBody<BaCayReceiveBetStart>(Body(3305).intv(15)).seconds, 15);
    // Gold is signed here, so a negative 64-bit value must come back unchanged.
    auto gold = readBody<BaCayReceiveUpdatePlayerData>(Body(3306).byte(4).longv(-kBigGold));
    EXPECT_EQ(gold.gold, -kBigGold);
    EXPECT_EQ(readBody<BaCayReceiveChangeDealer>(Body(3311).byte(255)).bankerChair, BaCayTable::kNoChair);
    // The error is the second byte; the first differs from it so that a mix-up would show.
    EXPECT_EQ(readBody<BaCayReceiveBetError>(Body(3313).byte(0).byte(2)).error, 2);

    EXPECT_TRUE(onlyWholeBodyReads<BaCayCmdRKickFromRoom>(Body(3010).byte(2).byte(9)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayCmdRUpdateAutoStart>(Body(3012).boolean(true).intv(4)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveInviteBetExtra>(Body(3300).intv(1).byte(3)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceivePlayerJoinChicken>(Body(3302).byte(2).longv(kBigGold)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceivePlayerBet>(Body(3303).longv(1).byte(1)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveBetStart>(Body(3305).intv(15)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveUpdatePlayerData>(Body(3306).byte(4).longv(1)));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveBetError>(Body(3313).byte(0).byte(2)));
}

TEST(BaCayPackets, HandsAreThreeCardsWithUnknownIdsFaceDown) {
    // 51 is the last known id and 52 the first unknown one, so the two fix the boundary.
    auto show = readBody<BaCayReceivePlayerShowCard>(Body(3301).byte(2).byteList({0, 51, 52}));
    EXPECT_EQ(show.chair, 2);
    EXPECT_EQ(show.cards, (Ids{0, 51, kDown}));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceivePlayerShowCard>(Body(3301).byte(2).byteList({0, 51, 52})));
    auto own = readBody<BaCayReceivePlayerCard>(Body(3304).byteList({7, 8, 255}).intv(10));
    EXPECT_EQ(own.cards, (Ids{7, 8, kDown}));
    EXPECT_EQ(own.seconds, 10);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceivePlayerCard>(Body(3304).byteList({7, 8, 9}).intv(10)));

    struct Row {
        const char* name;
        int count;
        Ids cards;
    };
    // A hand needs exactly three cards, so each row must fail. With two or four cards the count
    // matches the bytes that follow, so it is the count itself that is refused and not a lack of
    // data.
    const Row rows[] = {
        {"no cards", 0, {}},
        {"two cards", 2, {1, 2}},
        {"four cards", 4, {1, 2, 3, 4}},
        {"negative count", -3, {}},
        {"count larger than the body", 3000, {1, 2, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Body s(BaCayCommandIds::kPlayerShowCard);
        s.byte(1).shortv(r.count);
        for (int c : r.cards) s.byte(c);
        readBody<BaCayReceivePlayerShowCard>(s, false);
        Body p(BaCayCommandIds::kPlayerCard);
        p.shortv(r.count);
        for (int c : r.cards) p.byte(c);
        readBody<BaCayReceivePlayerCard>(p.intv(10), false);
    }
}

TEST(BaCayPackets, StartRoomInfoAndBankerContest) {
    // The chain ends in a reference to the local b, but the deduced return type is a plain Body,
    // so a copy leaves the lambda.
    auto startBody = [](int chairs) {
        Body b(BaCayCommandIds::kStartGame);
        return boolList(b.intv(1).intv(2).intv(3), std::vector<bool>(static_cast<size_t>(chairs), true))
            .intv(900);
    };
    auto start = readBody<BaCayCmdRStartGame>(startBody(6));
    EXPECT_EQ(start.playing.size(), 6u);
    EXPECT_EQ(start.betCap, 900);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayCmdRStartGame>(startBody(6)));
    // Of eight flags six are kept, but the other two must still be consumed, or the cap of 900
    // that follows them would be read from the wrong place.
    EXPECT_EQ(readBody<BaCayCmdRStartGame>(startBody(8)).playing.size(), 6u);
    EXPECT_EQ(readBody<BaCayCmdRStartGame>(startBody(8)).betCap, 900);

    // 0xFE is read as a signed byte and gives -2. The byte 2 near the end counts the 64-bit levels
    // after it.
    const Body room = Body(BaCayCommandIds::kRoomInfo)
                          .intv(10000)
                          .intv(100)
                          .intv(5000)
                          .intv(50)
                          .byte(3)
                          .byte(5)
                          .byte(0xFE)
                          .byte(7)
                          .byte(2)
                          .longv(kBigGold)
                          .longv(200);
    const st_BaCayRoomInfo& info = readBody<BaCayReceiveRoomInfo>(room).info;
    EXPECT_EQ(info.maximumBet, 10000);
    EXPECT_EQ(info.minimumBet, 100);
    EXPECT_EQ(info.betCap, 5000);
    EXPECT_EQ(info.chickenStake, 50);
    EXPECT_EQ(info.bankerChair, 3);
    EXPECT_EQ(info.taxPercent, 5);
    EXPECT_EQ(info.goldDivisor, -2);
    EXPECT_EQ(info.spare, 7);
    EXPECT_EQ(info.sideBetLevels, (std::vector<int64_t>{kBigGold, 200}));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveRoomInfo>(room));
    EXPECT_TRUE(readBody<BaCayReceiveRoomInfo>(
                    Body(3309).intv(1).intv(1).intv(1).intv(1).byte(0).byte(0).byte(1).byte(0).byte(0))
                    .info.sideBetLevels.empty());
    // Three levels announced with only one present must fail, while the count of 0 just above is a
    // valid empty list.
    readBody<BaCayReceiveRoomInfo>(
        Body(3309).intv(1).intv(1).intv(1).intv(1).byte(0).byte(0).byte(1).byte(0).byte(3).longv(1), false);

    // Winner chair 4, then two draws as pairs of chair and card, 1 with 40 and 4 with 99, then the
    // playing flags. Card 99 is unknown and must come back face down.
    const Body contest =
        boolList(Body(BaCayCommandIds::kThiChuongResult).byte(4).byte(2).byte(1).byte(40).byte(4).byte(99),
                 {true, false, true, true, false, true});
    auto c = readBody<BaCayReceiveThiChuongResult>(contest);
    EXPECT_EQ(c.winnerChair, 4);
    ASSERT_EQ(c.draws.size(), 2u);
    EXPECT_EQ(c.draws[0].chair, 1);
    EXPECT_EQ(c.draws[0].card, 40);
    EXPECT_EQ(c.draws[1].card, kDown);
    EXPECT_EQ(c.playing.size(), 6u);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveThiChuongResult>(contest));
}

TEST(BaCayPackets, SideBetAnswersAndResults) {
    struct AnswerRow {
        const char* name;
        Body body;
        bool accepted;
        int level;
    };
    // The level byte is there only after an acceptance, so the refused body is one byte shorter. A
    // level of 7 does not fail the read but becomes 0.
    const AnswerRow answers[] = {
        {"accepted at level 1", Body(3307).byte(2).boolean(true).byte(1), true, 1},
        {"accepted at another level reads level 0", Body(3307).byte(2).boolean(true).byte(7), true, 0},
        {"refused carries no level", Body(3307).byte(2).boolean(false), false, 0},
    };
    for (const AnswerRow& a : answers) {
        SCOPED_TRACE(a.name);
        auto r = readBody<BaCayReceiveResponseBetExtra>(a.body);
        EXPECT_EQ(r.chair, 2);
        EXPECT_EQ(r.accepted, a.accepted);
        EXPECT_EQ(r.level, a.level);
        EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveResponseBetExtra>(a.body));
    }

    // The chair is a full int in these records, unlike the single byte in the answers above. The
    // negative amount shows that the field is signed.
    const Body extra =
        Body(3308).byte(2).intv(1).intv(300).boolean(true).byte(2).intv(4).intv(-300).boolean(false).byte(1);
    auto e = readBody<BaCayReceiveBetExtraResult>(extra);
    ASSERT_EQ(e.results.size(), 2u);
    EXPECT_EQ(e.results[0].chair, 1);
    EXPECT_EQ(e.results[0].amount, 300);
    EXPECT_TRUE(e.results[0].won);
    EXPECT_EQ(e.results[0].multiplier, 2);
    EXPECT_EQ(e.results[1].amount, -300);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayReceiveBetExtraResult>(extra));
    readBody<BaCayReceiveBetExtraResult>(Body(3308).byte(3).intv(1).intv(300).boolean(true).byte(2), false);

    // Record i holds chair i, a win when i is even, kBigGold + i, i points and multiplier 3, so
    // record 1 must read as chair 1, not won, with 1 point.
    auto resultBody = [](int n) {
        Body b(BaCayCommandIds::kGameResult);
        b.byte(2).longv(kBigGold).byte(0).longv(-kBigGold).byte(1).intv(8).byte(0).byte(n);
        for (int i = 0; i < n; ++i) b.byte(i).boolean(i % 2 == 0).longv(kBigGold + i).intv(i).byte(3);
        return b;
    };
    auto g = readBody<BaCayNotifyGameResult>(resultBody(2));
    EXPECT_EQ(g.chickenWinnerChair, 2);
    EXPECT_EQ(g.chickenPot, kBigGold);
    EXPECT_EQ(g.bankerChair, 0);
    EXPECT_EQ(g.bankerAmount, -kBigGold);
    EXPECT_EQ(g.bankerBadge, 1);
    EXPECT_EQ(g.bankerPoints, 8);
    ASSERT_EQ(g.results.size(), 2u);
    EXPECT_EQ(g.results[1].chair, 1);
    EXPECT_FALSE(g.results[1].won);
    EXPECT_EQ(g.results[1].amount, kBigGold + 1);
    EXPECT_EQ(g.results[1].points, 1);
    EXPECT_EQ(g.results[1].multiplier, 3);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayNotifyGameResult>(resultBody(2)));
    EXPECT_TRUE(readBody<BaCayNotifyGameResult>(resultBody(0)).results.empty());
    EXPECT_EQ(readBody<BaCayNotifyGameResult>(resultBody(9)).results.size(), 6u);
}

TEST(BaCayPackets, ViewInfoReadsSeatsOnlyUnderItsFlag) {
    const Body good = viewInfoBody(1, kDecks);
    auto v = readBody<BaCayCmdRRequestViewInfo>(good);
    EXPECT_EQ(v.flag, 1);
    // The bytes were 0, 1 and 2, so 2 counts as true just like 1.
    EXPECT_EQ(v.unusedFlags, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(v.decks.size(), 2u);
    EXPECT_EQ(v.decks[0].chair, 0);
    EXPECT_TRUE(v.decks[0].cardsShown);
    EXPECT_EQ(v.decks[0].cards, (Ids{0, 13, kDown}));
    EXPECT_TRUE(v.decks[0].hasBet);
    EXPECT_EQ(v.decks[0].bet, kBigGold);
    EXPECT_TRUE(v.decks[0].inChickenPot);
    EXPECT_EQ(v.decks[0].sideBetStatus, 2);
    EXPECT_EQ(v.decks[0].sideBetLevel, 1);
    EXPECT_FALSE(v.decks[1].cardsShown);
    // A hidden hand is filled with three face-down cards instead of being left empty, so both
    // seats here hold three cards.
    EXPECT_EQ(v.decks[1].cards, (Ids{kDown, kDown, kDown}));
    EXPECT_FALSE(v.decks[1].hasBet);
    EXPECT_EQ(v.decks[1].sideBetLevel, -1);
    EXPECT_EQ(v.chickenPot, 5000);
    EXPECT_EQ(v.secondsLeft, 12);
    EXPECT_EQ(v.stage, 3);
    EXPECT_TRUE(onlyWholeBodyReads<BaCayCmdRRequestViewInfo>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t decks;
    };
    // Eight seats are trimmed to six, and the pot and stage read after them show that the two
    // dropped records were still consumed. A bad hand in one seat refuses the whole body.
    const Row rows[] = {
        {"flag 0 still reads pot, seconds and stage", viewInfoBody(0, {}), true, 0},
        {"no seats", viewInfoBody(1, {}), true, 0},
        {"a shown hand of two", viewInfoBody(1, {{1, {1, 2}, 0, false, 0, 0}}), false, 0},
        {"eight seats keep six", viewInfoBody(1, std::vector<Deck>(8, kDecks[1])), true, 6},
        {"seat count larger than the body", Body(3101).byte(1).byteList({}).byte(200).byte(0), false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = readBody<BaCayCmdRRequestViewInfo>(r.body, r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(p.decks.size(), r.decks);
        EXPECT_EQ(p.chickenPot, 5000);
        EXPECT_EQ(p.stage, 3);
    }
}

TEST(BaCayPackets, ReconnectReadsTheTableAndDropsMismatchedChairLists) {
    const Ids statuses{3, 3, 0, 0, 3, 5};
    const Body good = reconnectBody(statuses, 6, kDecks, {4, 5, 6});
    auto r = readBody<BaCayCmdRInfoTableReconnect>(good);
    EXPECT_EQ(r.statuses, statuses);
    ASSERT_EQ(r.players.size(), 6u);
    EXPECT_EQ(r.players[5].gold, kBigGold + 5);
    EXPECT_EQ(r.tableBet, kBigGold);
    EXPECT_EQ(r.tableNumber, 33);
    EXPECT_EQ(r.handPhase, 1);
    EXPECT_EQ(r.myChair, 4);
    EXPECT_EQ(r.bankerChair, 2);
    EXPECT_EQ(r.stage, 2);
    EXPECT_EQ(r.secondsLeft, 9);
    EXPECT_EQ(r.chickenPot, kBigGold * 2);
    ASSERT_EQ(r.decks.size(), 2u);
    EXPECT_EQ(r.decks[0].bet, kBigGold);
    EXPECT_EQ(r.ownCards, (Ids{4, 5, 6}));
    EXPECT_EQ(r.sideBetLevels, (std::vector<int64_t>{kBigGold, 500}));
    EXPECT_TRUE(onlyWholeBodyReads<BaCayCmdRInfoTableReconnect>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
    };
    // The status and player counts must agree: six against five is refused, seven against seven
    // passes. Negative counts read as empty lists, which agree with each other. Own cards may be
    // none or three, looser than the packets tested above that carry a single hand, where none is
    // refused.
    const Row rows[] = {
        {"no own cards yet", reconnectBody(statuses, 6, kDecks, {}), true},
        {"two own cards", reconnectBody(statuses, 6, kDecks, {1, 2}), false},
        {"five players for six statuses", reconnectBody(statuses, 5, kDecks, {}), false},
        {"seven of each keep six", reconnectBody(Ids(7, 3), 7, kDecks, {}), true},
        {"a seat with four shown cards", reconnectBody(statuses, 6, {{1, {1, 2, 3, 4}, 0, false, 0, 0}}, {}),
         false},
        {"status count larger than the body", Body(3900).shortv(20000).byte(1), false},
        {"negative counts are empty lists",
         Body(3900)
             .shortv(-1)
             .shortv(-1)
             .byte(0)
             .longv(1)
             .intv(1)
             .byte(0)
             .byte(0)
             .byte(0)
             .byte(0)
             .byte(0)
             .byte(0)
             .byte(0)
             .intv(0)
             .longv(0)
             .byte(0)
             .shortv(-2)
             .byte(0),
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        readBody<BaCayCmdRInfoTableReconnect>(row.body, row.ok);
    }
}

TEST(BaCayPackets, SendersWriteTheirBodies) {
    // Fields are set before putData, which writes their current values. The level goes out as four
    // bytes, highest first, then the chair as one.
    BaCayCmdSInviteBetExtra invite;
    invite.level = 1;
    invite.chair = 5;
    invite.putData();
    EXPECT_EQ(invite.commandId, 3300);
    EXPECT_EQ(invite.controllerId, 1);
    EXPECT_EQ(sent(invite), (std::vector<uint8_t>{0, 0, 0, 1, 5}));

    BaCayCmdSBet bet;
    bet.bet = kBigGold;
    bet.putData();
    EXPECT_EQ(bet.commandId, 3303);
    // The bytes spell kBigGold as 2^32 + 5, or 4294967301. A 64-bit field cut to 32 bits would
    // leave 5 and fail its check.
    EXPECT_EQ(sent(bet), (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 5}));

    BaCayCmdSResponseInviteBetExtra answer;
    answer.chair = 3;
    answer.putData();
    EXPECT_EQ(answer.commandId, 3307);
    // Only the chair is set by the test, so the leading 1 is what the packet writes by default.
    // The chair takes four bytes here against one in the invitation.
    EXPECT_EQ(sent(answer), (std::vector<uint8_t>{1, 0, 0, 0, 3}));
}

}  // namespace
