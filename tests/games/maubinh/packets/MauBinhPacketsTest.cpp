/*
 * Feeds hand-built Mau Binh bodies to the packet classes and checks the fields read, the limits on
 * counts and the refusal of bad bodies. The helpers write a body field by field, and readBody
 * reads it back; its second argument says whether the read should succeed and is left out where it
 * should. onlyWholeBodyReads checks that the same body is refused when cut short. Two different
 * limits run through the tests: lists by chair are cut to four and the reading goes on, while a
 * hand of more than thirteen cards refuses the packet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/maubinh/MBCmdRCompareChi.h"
#include "games/maubinh/MBCmdREndCards.h"
#include "games/maubinh/MBCmdRInfoTableReconnect.h"
#include "games/maubinh/MBCmdRKickFromRoom.h"
#include "games/maubinh/MBCmdRReady.h"
#include "games/maubinh/MBCmdRRequestViewInfo.h"
#include "games/maubinh/MBCmdRShowChiIndex.h"
#include "games/maubinh/MBCmdRSoBai.h"
#include "games/maubinh/MBCmdRStartGame.h"
#include "games/maubinh/MBCmdRSummary.h"
#include "games/maubinh/MBCmdRUnReady.h"
#include "games/maubinh/MBCmdRUpdateAutoStart.h"
#include "games/maubinh/MBCmdRUpdateRoomOwner.h"
#include "games/maubinh/MBCmdRUserExitRoom.h"
#include "games/maubinh/MBCmdRViewInfo.h"
#include "games/maubinh/MBCmdRXapBai.h"
#include "games/maubinh/MauBinhCommandIds.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ids = std::vector<int>;
// What a card byte outside 0 to 51 is read as.
constexpr int kDown = MauBinhTable::kFaceDownCard;

// Thirteen cards, the full hand, with both the lowest card, 0, and the highest, 51.
const Ids kHand{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 51};

// The four lists by chair all take their length from chairs, while the card lists come as given,
// so their number can differ.
Body viewInfoBody(int chairs, const std::vector<Ids>& cards) {
    Body b(MauBinhCommandIds::kViewInfo);
    b.byte(2).intv(25);
    // The paired lists hold different values, true and false here and 3 and 7 below, so a reader
    // that swaps them fails.
    boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true));
    boolList(b, std::vector<bool>(static_cast<size_t>(chairs), false));
    b.byteList(Ids(static_cast<size_t>(chairs), 3));
    b.byteList(Ids(static_cast<size_t>(chairs), 7));
    b.shortv(static_cast<int>(cards.size()));
    for (const Ids& c : cards) b.byteList(c);
    // This byte follows the card lists, so it reads as 2 only if each list was stepped over in
    // full.
    return b.byte(2);
}

// The number of players is given apart from the statuses, so that a test can make the two
// disagree.
Body reconnectBody(const Ids& statuses, int players, const std::vector<Ids>& cards) {
    Body b(MauBinhCommandIds::kTableReconnect);
    b.byteList(statuses).shortv(players);
    // Name and gold change with the index, so a record read into the wrong chair shows up: player
    // 3 has 3 x kBigGold.
    for (int i = 0; i < players; ++i) player(b, 10 + i, "m" + std::to_string(i), kBigGold * i, -1);
    // Seconds left, bet, table number, phase, owner chair and my chair, in that order; the two
    // zero bytes among them are not checked by any test here.
    b.byte(40).longv(kBigGold).intv(8).byte(1).byte(0).byte(2).byte(0).byte(3);
    boolList(b, {true, false, true, false});
    b.shortv(static_cast<int>(cards.size()));
    for (const Ids& c : cards) b.byteList(c);
    // Neither 300 nor -1 fits an unsigned byte, so they show that this packet has its hand kinds
    // as signed ints, whereas the view info sends bytes.
    intList(b, {1, 2, 300, -1});
    return b.byte(1);
}

TEST(MauBinhPackets, FixedLayoutsReadEveryFieldAndRefuseEveryCut) {
    EXPECT_EQ(readBody<MBCmdRUserExitRoom>(Body(3008).byte(3)).chair, 3);
    auto kick = readBody<MBCmdRKickFromRoom>(Body(3010).byte(1).byte(8));
    EXPECT_EQ(kick.chair, 1);
    EXPECT_EQ(kick.reason, 8);
    EXPECT_EQ(readBody<MBCmdRUpdateRoomOwner>(Body(3011).byte(2)).ownerChair, 2);
    EXPECT_EQ(readBody<MBCmdRUpdateAutoStart>(Body(3012).boolean(false).intv(5)).seconds, 5);
    EXPECT_EQ(readBody<MBCmdRReady>(Body(3016).byte(1)).chair, 1);
    EXPECT_EQ(readBody<MBCmdRUnReady>(Body(3017).byte(0)).chair, 0);
    // The last byte is signed: 0xFE must read as -2 and not 254. The negative money checks sign
    // and width together.
    const Body compareBody =
        Body(MauBinhCommandIds::kCompareChi).longv(-kBigGold).byte(4).byte(0).byte(3).byte(0xFE);
    auto compare = readBody<MBCmdRCompareChi>(compareBody);
    EXPECT_EQ(compare.money, -kBigGold);
    EXPECT_EQ(compare.chiIndex, 4);
    EXPECT_EQ(compare.chairA, 0);
    EXPECT_EQ(compare.chairB, 3);
    EXPECT_EQ(compare.outcome, -2);
    EXPECT_EQ(readBody<MBCmdRShowChiIndex>(Body(3025).byte(3)).chiIndex, 3);
    auto request = readBody<MBCmdRRequestViewInfo>(Body(3100).byte(1).intv(9).byteList({1, 2}).byteList({}));
    EXPECT_EQ(request.intField, 9);
    EXPECT_EQ(request.firstBytes, (Ids{1, 2}));

    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRKickFromRoom>(Body(3010).byte(1).byte(8)));
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRUpdateAutoStart>(Body(3012).boolean(false).intv(5)));
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRCompareChi>(compareBody));
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRShowChiIndex>(Body(3025).byte(3)));
    EXPECT_TRUE(
        onlyWholeBodyReads<MBCmdRRequestViewInfo>(Body(3100).byte(1).intv(9).byteList({1, 2}).byteList({})));
}

TEST(MauBinhPackets, StartGameAndEndCardsBoundTheHand) {
    auto start = [](const Ids& cards, int chairs) {
        Body b(MauBinhCommandIds::kStartGame);
        b.byteList(cards).intv(0).intv(60);
        return boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true));
    };
    // 52 is the first value past the real cards. Both it and 255 turn into kDown and keep their
    // places, so the hand still counts thirteen.
    const Ids withBack{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 52, 255};
    auto s = readBody<MBCmdRStartGame>(start(withBack, 4));
    EXPECT_EQ(s.cards, (Ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kDown, kDown}));
    EXPECT_EQ(s.seconds, 60);
    EXPECT_EQ(s.inHand.size(), 4u);
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRStartGame>(start(kHand, 4)));

    auto end = [](const Ids& cards) {
        return Body(MauBinhCommandIds::kEndCards).byteList(cards).byte(0).byte(2).byte(6);
    };
    auto e = readBody<MBCmdREndCards>(end(kHand));
    EXPECT_EQ(e.cards, kHand);
    EXPECT_EQ(e.chair, 2);
    EXPECT_EQ(e.handKind, 6);
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdREndCards>(end(kHand)));

    struct Row {
        const char* name;
        Body body;
        bool endCards;  // else a start
        bool ok;
    };
    // Card 12 is not in kHand, so the row tests the count and not a repeated card.
    Ids fourteen = kHand;
    fourteen.push_back(12);
    // A start may come without cards, but a shown hand needs exactly thirteen: twelve, fourteen
    // and a negative count are all refused. A count that promises more than the body holds, 2000
    // with one byte left, is refused too.
    const Row rows[] = {
        {"a watcher's start has no cards", start({}, 4), false, true},
        {"six chairs keep four", start(kHand, 6), false, true},
        {"fourteen cards at the start", start(fourteen, 4), false, false},
        {"start count larger than the body", Body(3014).shortv(2000).byte(1), false, false},
        {"a shown hand of twelve", end(Ids(kHand.begin(), kHand.end() - 1)), true, false},
        {"a shown hand of fourteen", end(fourteen), true, false},
        {"a shown hand with a negative count", Body(3028).shortv(-13).byte(0).byte(2).byte(6), true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.endCards) {
            readBody<MBCmdREndCards>(r.body, r.ok);
        } else if (r.ok) {
            // Six chairs are no error: the flags past the fourth are dropped and the packet still
            // reads.
            EXPECT_LE(readBody<MBCmdRStartGame>(r.body).inHand.size(), 4u);
        } else {
            readBody<MBCmdRStartGame>(r.body, false);
        }
    }
}

TEST(MauBinhPackets, ChairMoneyListsKeepFourChairsInSixtyFourBits) {
    struct Row {
        const char* name;
        std::vector<int64_t> money;
        bool ok;
        size_t kept;
    };
    const Row rows[] = {
        {"four chairs", {kBigGold, -kBigGold, 0, 5}, true, 4},
        {"no chairs", {}, true, 0},
        {"six chairs keep four", {1, 2, 3, 4, 5, 6}, true, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Body xap(MauBinhCommandIds::kXapBai);
        // The chair stands after the list. With six amounts the reader has to step over the last
        // two, or the chair would not come out as 2.
        longList(xap, r.money).intv(2);
        auto x = readBody<MBCmdRXapBai>(xap, r.ok);
        EXPECT_EQ(x.money.size(), r.kept);
        EXPECT_EQ(x.chair, 2);
        EXPECT_TRUE(onlyWholeBodyReads<MBCmdRXapBai>(xap));

        Body sum(MauBinhCommandIds::kSummary);
        longList(sum, r.money);
        auto s = readBody<MBCmdRSummary>(sum, r.ok);
        ASSERT_EQ(s.changes.size(), r.kept);
        if (r.kept > 0) {
            EXPECT_EQ(s.changes[0], r.money[0]);
        }

        Body so(MauBinhCommandIds::kSoBai);
        // Here the kind comes before the list, so it has to be written first.
        longList(so.byte(1), r.money);
        auto o = readBody<MBCmdRSoBai>(so, r.ok);
        EXPECT_EQ(o.kind, 1);
        EXPECT_EQ(o.money.size(), r.kept);
    }
    // Five amounts are announced and one is there, so the packet is refused instead of keeping the
    // one.
    readBody<MBCmdRSummary>(Body(3021).shortv(5).longv(1), false);
    // A negative count reads as an empty list here, unlike the shown hand, where it refuses the
    // packet.
    EXPECT_TRUE(readBody<MBCmdRSummary>(Body(3021).shortv(-5)).changes.empty());
}

TEST(MauBinhPackets, ViewInfoReadsEveryChairList) {
    // Unlike a shown hand, a chair here may hold fewer than thirteen cards: chair 1 has none and
    // chair 2 has two, one of them face down.
    const Body good = viewInfoBody(4, {kHand, {}, {255, 3}, kHand});
    auto v = readBody<MBCmdRViewInfo>(good);
    EXPECT_EQ(v.phase, 2);
    EXPECT_EQ(v.secondsLeft, 25);
    EXPECT_EQ(v.holdsCards, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(v.sentArrangement, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(v.statuses, (Ids{3, 3, 3, 3}));
    EXPECT_EQ(v.handKinds, (Ids{7, 7, 7, 7}));
    ASSERT_EQ(v.cards.size(), 4u);
    EXPECT_EQ(v.cards[2], (Ids{kDown, 3}));
    EXPECT_EQ(v.chiShown, 2);
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRViewInfo>(good));

    // Six chairs in each list: four are kept, and chiShown, which comes last, is still found in
    // its place.
    auto many = readBody<MBCmdRViewInfo>(viewInfoBody(6, std::vector<Ids>(6, kHand)));
    EXPECT_EQ(many.statuses.size(), 4u);
    EXPECT_EQ(many.cards.size(), 4u);
    EXPECT_EQ(many.chiShown, 2);
    Ids fourteen = kHand;
    fourteen.push_back(1);
    readBody<MBCmdRViewInfo>(viewInfoBody(4, {fourteen}), false);
}

TEST(MauBinhPackets, ReconnectReadsTheTableAndDropsMismatchedChairLists) {
    const Body good = reconnectBody({1, 3, 0, 5}, 4, {kHand, {}, {}, {}});
    auto r = readBody<MBCmdRInfoTableReconnect>(good);
    EXPECT_EQ(r.statuses, (Ids{1, 3, 0, 5}));
    ASSERT_EQ(r.players.size(), 4u);
    EXPECT_EQ(r.players[3].gold, kBigGold * 3);
    EXPECT_EQ(r.players[3].chair, 3);
    EXPECT_EQ(r.secondsLeft, 40);
    EXPECT_EQ(r.bet, kBigGold);
    EXPECT_EQ(r.tableNumber, 8);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.ownerChair, 2);
    EXPECT_EQ(r.myChair, 3);
    EXPECT_EQ(r.sentArrangement, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(r.cards[0], kHand);
    EXPECT_EQ(r.handKinds, (std::vector<int32_t>{1, 2, 300, -1}));
    EXPECT_EQ(r.chiShown, 1);
    EXPECT_TRUE(onlyWholeBodyReads<MBCmdRInfoTableReconnect>(good));

    struct Row {
        const char* name;
        Body body;
        bool ok;
    };
    // Statuses and players must agree in number before the cut to four: three against four is
    // refused, five against five is kept as four. The card lists may be missing, as in the row of
    // five. Fourteen cards in one chair refuse the whole table.
    const Row rows[] = {
        {"an empty table", reconnectBody({}, 0, {}), true},
        {"three players for four statuses", reconnectBody({1, 1, 1, 1}, 3, {}), false},
        {"five of each keep four", reconnectBody({1, 1, 1, 1, 1}, 5, {}), true},
        {"a chair with fourteen cards", reconnectBody({1}, 1, {Ids(14, 0)}), false},
        {"status count larger than the body", Body(3900).shortv(30000).byte(1), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        readBody<MBCmdRInfoTableReconnect>(row.body, row.ok);
    }
}

}  // namespace
