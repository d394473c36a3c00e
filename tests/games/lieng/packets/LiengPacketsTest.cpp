/*
 * Checks the readers of the Lieng records and the sender of the player's action, field by field.
 * The helpers build bodies in wire order, readBody parses them, and onlyWholeBodyReads checks that
 * a body cut short is refused. Two kinds of bad length are treated differently: a hand of four
 * cards makes the whole read fail, while lists for more than six chairs are read and trimmed to
 * six.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/lieng/LiengCmdRChangeTurn.h"
#include "games/lieng/LiengCmdREndCards.h"
#include "games/lieng/LiengCmdRInfoTableReconnect.h"
#include "games/lieng/LiengCmdRKickFromRoom.h"
#include "games/lieng/LiengCmdRPlayerAction.h"
#include "games/lieng/LiengCmdRRequestViewInfo.h"
#include "games/lieng/LiengCmdRStartGame.h"
#include "games/lieng/LiengCmdRSummary.h"
#include "games/lieng/LiengCmdRUpdateAutoStart.h"
#include "games/lieng/LiengCmdRUpdateRoomOwner.h"
#include "games/lieng/LiengCmdRUserExitRoom.h"
#include "games/lieng/LiengCmdRViewInfo.h"
#include "games/lieng/LiengCmdResultPoint.h"
#include "games/lieng/LiengCmdSendPlayerAction.h"
#include "games/lieng/LiengCommandIds.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

// The field order is the wire order, so a braced triple reads as it is sent: id, value, suit.
struct Card {
    int32_t id, value, suit;
};
using Hand = std::vector<Card>;

// The first card has id 1 but value 14, so a reader that mixed up the two fields would be caught.
const Hand kHand{{1, 14, 1}, {13, 13, 4}, {7, 7, 3}};
// Three all-zero cards, which the readers report as face down; unlike an empty hand, they still
// count as cards.
const Hand kDownHand{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

// Writes the count as a short and then three ints per card, so kHand gives a 3 and nine ints, and
// an empty hand just a 0. Returns the same body for chaining.
Body& cards(Body& b, const Hand& h) {
    b.shortv(static_cast<int>(h.size()));
    for (const Card& c : h) b.intv(c.id).intv(c.value).intv(c.suit);
    return b;
}

void expectCard(const LiengCardLogic& got, int32_t id, int32_t value, int32_t suit) {
    EXPECT_EQ(got.id, id);
    EXPECT_EQ(got.value, value);
    EXPECT_EQ(got.suit, suit);
}

// The hand is followed by the ante, an int 0, the int read back as viewInt, and one flag per
// chair. Passing more than six chairs makes the overlong list.
Body startBody(const Hand& h, int chairs) {
    Body b(LiengCommandIds::kStartGame);
    cards(b, h).longv(kBigGold).intv(0).intv(3);
    return boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true));
}

// The three chair lists get the same length, but the hands come separately, so a test can send
// fewer hands than chairs.
Body viewInfoBody(int chairs, const std::vector<Hand>& hands) {
    Body b(LiengCommandIds::kViewInfo);
    b.byte(3).intv(0);
    boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true));
    intList(b, std::vector<int32_t>(static_cast<size_t>(chairs), 2));
    longList(b, std::vector<int64_t>(static_cast<size_t>(chairs), kBigGold));
    b.longv(kBigGold * 6).intv(4).shortv(static_cast<int>(hands.size()));
    for (const Hand& h : hands) cards(b, h);
    return b;
}

// Statuses, players and hands are sized independently so that the rows can make them disagree. The
// states and bets stay at six entries whatever the arguments. Player i gets user id 50 + i, and
// the pot is negative to check that its sign survives.
Body reconnectBody(const std::vector<int>& statuses, int players, const std::vector<Hand>& hands) {
    Body b(LiengCommandIds::kTableReconnect);
    b.byteList(statuses);
    intList(b, {-1, 1, 2, 3, -1, -1});
    b.shortv(players);
    for (int i = 0; i < players; ++i) player(b, 50 + i, "l" + std::to_string(i), kBigGold, 0);
    b.byte(0).longv(kBigGold).intv(21).byte(2).byte(0).byte(4).byte(0).byte(5);
    boolList(b, {false});
    b.shortv(static_cast<int>(hands.size()));
    for (const Hand& h : hands) cards(b, h);
    longList(b, {1, 2, 3, 4, 5, 6});
    return b.longv(-kBigGold);
}

// Single bytes are signed: 0xFF reads as -1 and 0x80 as -128, both in plain fields and in byte
// lists.
TEST(LiengPackets, FixedLayoutsReadSignedBytesAndRefuseEveryCut) {
    EXPECT_EQ(readBody<LiengCmdRUserExitRoom>(Body(3008).byte(5)).chair, 5);
    auto kick = readBody<LiengCmdRKickFromRoom>(Body(3010).byte(0xFF).byte(2));
    EXPECT_EQ(kick.chair, -1);
    EXPECT_EQ(kick.reason, 2);
    EXPECT_EQ(readBody<LiengCmdRUpdateRoomOwner>(Body(3011).byte(4)).ownerChair, 4);
    auto autoStart = readBody<LiengCmdRUpdateAutoStart>(Body(3012).boolean(true).intv(7).intv(2));
    EXPECT_EQ(autoStart.seconds, 7);
    EXPECT_EQ(autoStart.starterChair, 2);
    const Body actionBody = Body(LiengCommandIds::kPlayerAction).intv(3).intv(3).longv(kBigGold);
    auto action = readBody<LiengCmdRPlayerAction>(actionBody);
    EXPECT_EQ(action.chair, 3);
    EXPECT_EQ(action.type, 3);
    EXPECT_EQ(action.amount, kBigGold);
    auto request =
        readBody<LiengCmdRRequestViewInfo>(Body(3100).byte(0x80).intv(1).byteList({0xFF}).byteList({2}));
    EXPECT_EQ(request.byteField, -128);
    EXPECT_EQ(request.firstBytes, (std::vector<int>{-1}));

    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRKickFromRoom>(Body(3010).byte(0xFF).byte(2)));
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRUpdateAutoStart>(Body(3012).boolean(true).intv(7).intv(2)));
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRPlayerAction>(actionBody));
    EXPECT_TRUE(
        onlyWholeBodyReads<LiengCmdRRequestViewInfo>(Body(3100).byte(1).intv(1).byteList({1}).byteList({2})));
}

TEST(LiengPackets, CardsAreThreeIntsAndAnythingElseIsFaceDown) {
    // The first card has value 1 where kHand's comparable card has 14, the second has suit 0, and
    // the third is all zeros. Each must come out as 0, 0, 0, with none of the sent numbers left
    // behind.
    const Hand odd{{14, 1, 1}, {5, 5, 0}, {0, 0, 0}};
    auto s = readBody<LiengCmdRStartGame>(startBody(kHand, 6));
    ASSERT_EQ(s.cards.size(), 3u);
    expectCard(s.cards[0], 1, 14, 1);
    expectCard(s.cards[1], 13, 13, 4);
    EXPECT_EQ(s.ante, kBigGold);
    EXPECT_EQ(s.viewInt, 3);
    EXPECT_EQ(s.inHand.size(), 6u);
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRStartGame>(startBody(kHand, 6)));

    auto bad = readBody<LiengCmdRStartGame>(startBody(odd, 6));
    for (const LiengCardLogic& c : bad.cards) {
        EXPECT_TRUE(c.isFaceDown());
        expectCard(c, 0, 0, 0);
    }

    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t cards;
        size_t chairs;
    };
    // The last row claims 100 cards but carries a single int, so the count must not be taken at
    // its word.
    const Row rows[] = {
        {"a watcher gets no cards", startBody({}, 6), true, 0, 6},
        {"four cards", startBody({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, 6), false, 0, 0},
        {"nine chairs keep six", startBody(kHand, 9), true, 3, 6},
        {"card count larger than the body", Body(3014).shortv(100).intv(1), false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = readBody<LiengCmdRStartGame>(r.body, r.ok);
        // A refused record has no contents to check; the zero counts in those rows are not
        // compared.
        if (!r.ok) continue;
        EXPECT_EQ(p.cards.size(), r.cards);
        EXPECT_EQ(p.inHand.size(), r.chairs);
    }
}

TEST(LiengPackets, SummaryResultTurnAndEndCards) {
    Body summary(LiengCommandIds::kSummary);
    // Eight amounts are sent and the first six kept, so 6 and 7 are dropped.
    longList(summary, {kBigGold, 1, 2, 3, 4, 5, 6, 7});
    auto s = readBody<LiengCmdRSummary>(summary);
    EXPECT_EQ(s.money, (std::vector<int64_t>{kBigGold, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRSummary>(summary));

    // After winner 2 and a count of 2 come pairs of chair and hand kind: (2, 9) and (4, 1).
    const Body result = Body(LiengCommandIds::kResultPoint).intv(2).shortv(2).intv(2).intv(9).intv(4).intv(1);
    auto r = readBody<LiengCmdResultPoint>(result);
    EXPECT_EQ(r.winnerChair, 2);
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[0].handKind, 9);
    EXPECT_EQ(r.entries[1].chair, 4);
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdResultPoint>(result));
    // A negative count reads as an empty list and the record is still accepted, while a count of 3
    // with one pair behind it is refused.
    EXPECT_TRUE(readBody<LiengCmdResultPoint>(Body(3023).intv(2).shortv(-1)).entries.empty());
    readBody<LiengCmdResultPoint>(Body(3023).intv(2).shortv(3).intv(1).intv(1), false);

    struct TurnRow {
        const char* name;
        std::vector<int32_t> flags;
        std::vector<bool> enabled;  // buttons 0 to 4
    };
    // Only a flag of exactly 1 enables a button, so {2, -1, 1, 0} leaves just button 2 on. At most
    // four flags are kept, so button 4 stays off even when a fifth flag is 1.
    const TurnRow turns[] = {
        {"four flags", {1, 0, 1, 1}, {true, false, true, true, false}},
        {"two flags leave the rest off", {1, 1}, {true, true, false, false, false}},
        {"a fifth flag is dropped", {0, 0, 0, 0, 1}, {false, false, false, false, false}},
        {"only 1 enables", {2, -1, 1, 0}, {false, false, true, false, false}},
    };
    for (const TurnRow& t : turns) {
        SCOPED_TRACE(t.name);
        Body b(LiengCommandIds::kChangeTurn);
        intList(b.intv(1).intv(20), t.flags);
        auto p = readBody<LiengCmdRChangeTurn>(b);
        EXPECT_EQ(p.chair, 1);
        EXPECT_EQ(p.seconds, 20);
        EXPECT_LE(p.flags.size(), 4u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.isEnabled(i), t.enabled[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRChangeTurn>(b));
    }

    // Numbers the hands by position, so the first belongs to chair 0 and the second to chair 1.
    auto end = [](const std::vector<Hand>& hands) {
        Body b(LiengCommandIds::kEndCards);
        b.shortv(static_cast<int>(hands.size()));
        int chair = 0;
        for (const Hand& h : hands) cards(b.intv(chair++), h);
        return b;
    };
    auto e = readBody<LiengCmdREndCards>(end({kHand, kDownHand}));
    ASSERT_EQ(e.hands.size(), 2u);
    EXPECT_EQ(e.hands[1].chair, 1);
    expectCard(e.hands[0].cards[2], 7, 7, 3);
    EXPECT_TRUE(e.hands[1].cards[0].isFaceDown());
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdREndCards>(end({kHand, kDownHand})));
    // One hand of four cards fails the whole record, whereas the eight hands in the next check are
    // accepted and cut to six.
    readBody<LiengCmdREndCards>(end({{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}}), false);
    EXPECT_EQ(readBody<LiengCmdREndCards>(end(std::vector<Hand>(8, kHand))).hands.size(), 6u);
}

TEST(LiengPackets, ViewInfoReadsEveryChairList) {
    // Empty hands keep their place in the list, so index 3 is still chair 3's hand although chair
    // 2 has no cards.
    const Body good = viewInfoBody(6, {kHand, kDownHand, {}, kHand, {}, {}});
    auto v = readBody<LiengCmdRViewInfo>(good);
    EXPECT_EQ(v.phase, 3);
    EXPECT_EQ(v.inHand.size(), 6u);
    EXPECT_EQ(v.states, std::vector<int32_t>(6, 2));
    EXPECT_EQ(v.bets, std::vector<int64_t>(6, kBigGold));
    EXPECT_EQ(v.pot, kBigGold * 6);
    EXPECT_EQ(v.winnerChair, 4);
    ASSERT_EQ(v.cards.size(), 6u);
    EXPECT_TRUE(v.cards[1][0].isFaceDown());
    expectCard(v.cards[3][1], 13, 13, 4);
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRViewInfo>(good));

    // Eight entries in every list read without failing, and both the bets and the hands are cut to
    // six.
    auto many = readBody<LiengCmdRViewInfo>(viewInfoBody(8, std::vector<Hand>(8, kHand)));
    EXPECT_EQ(many.bets.size(), 6u);
    EXPECT_EQ(many.cards.size(), 6u);
    readBody<LiengCmdRViewInfo>(viewInfoBody(6, {{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}}), false);
}

TEST(LiengPackets, ReconnectReadsTheTableAndDropsMismatchedChairLists) {
    const std::vector<int> statuses{1, 3, 3, 3, 0, 5};
    const std::vector<Hand> six{kHand, kDownHand, {}, {}, {}, {}};
    const Body good = reconnectBody(statuses, 6, six);
    auto r = readBody<LiengCmdRInfoTableReconnect>(good);
    EXPECT_EQ(r.statuses, statuses);
    EXPECT_EQ(r.states, (std::vector<int32_t>{-1, 1, 2, 3, -1, -1}));
    ASSERT_EQ(r.players.size(), 6u);
    EXPECT_EQ(r.players[5].userId, 55);
    EXPECT_EQ(r.bet, kBigGold);
    EXPECT_EQ(r.tableNumber, 21);
    EXPECT_EQ(r.phase, 2);
    EXPECT_EQ(r.ownerChair, 4);
    EXPECT_EQ(r.myChair, 5);
    expectCard(r.cards[0][0], 1, 14, 1);
    EXPECT_TRUE(r.cards[1][2].isFaceDown());
    EXPECT_EQ(r.bets.size(), 6u);
    EXPECT_EQ(r.pot, -kBigGold);
    EXPECT_TRUE(onlyWholeBodyReads<LiengCmdRInfoTableReconnect>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
    };
    // Statuses, players and hands must agree in number: five players or five hands beside six
    // statuses are refused, but eight of each are accepted. The six states and bets do not stop
    // the empty table from reading. The last row announces 900 players with no bytes behind the
    // count.
    const Row rows[] = {
        {"an empty table", reconnectBody({}, 0, {}), true},
        {"five players for six statuses", reconnectBody(statuses, 5, std::vector<Hand>(5)), false},
        {"a hand list short of the players", reconnectBody(statuses, 6, std::vector<Hand>(5)), false},
        {"eight of each keep six", reconnectBody(std::vector<int>(8, 1), 8, std::vector<Hand>(8)), true},
        {"player count larger than the body", Body(3900).byteList({1}).shortv(0).shortv(900), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        readBody<LiengCmdRInfoTableReconnect>(row.body, row.ok);
    }
}

TEST(LiengPackets, ActionSenderWritesTypeAndValue) {
    struct Row {
        const char* name;
        int32_t type;
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // The payload is two big-endian ints, the type and then the value. For a raise the value is a
    // code, not the multiplier: 2 means five times the bet and 4 means x20.
    const Row rows[] = {
        {"fold", LiengCmdSendPlayerAction::kFold, 0, {0, 0, 0, 1, 0, 0, 0, 0}},
        {"raise five times the bet", LiengCmdSendPlayerAction::kRaise, 2, {0, 0, 0, 3, 0, 0, 0, 2}},
        {"raise x20",
         LiengCmdSendPlayerAction::kRaise,
         LiengCmdSendPlayerAction::kRaiseX20Value,
         {0, 0, 0, 3, 0, 0, 0, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LiengCmdSendPlayerAction a(r.type, r.value);
        // Writes the payload that sent reads back below, so it has to run first.
        a.putData();
        EXPECT_EQ(a.commandId, 3019);
        EXPECT_EQ(a.controllerId, 1);
        EXPECT_EQ(sent(a), r.bytes);
    }
}

}  // namespace
