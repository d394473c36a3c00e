/*
 * Checks that the Dau Dit packet classes read their wire layouts field by field and refuse bodies
 * that are cut short or announce more than they hold. The helpers at the top write the parts
 * several packets share, the decks and the result columns, and two builders put together the
 * largest bodies. A test reads a body with readBody, compares the fields, and uses
 * onlyWholeBodyReads to try the shortened forms. Values differ from field to field, and many are
 * negative or large, so a swapped, narrowed or unsigned read shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/daudit/DauDitCmdRChonBong.h"
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"
#include "games/daudit/DauDitCmdRKickFromRoom.h"
#include "games/daudit/DauDitCmdRRequestViewInfo.h"
#include "games/daudit/DauDitCmdRUpdateAutoStart.h"
#include "games/daudit/DauDitCmdRUserExitRoom.h"
#include "games/daudit/DauDitCmdSChonBong.h"
#include "games/daudit/DauDitCmdStartGame.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/DauDitNotifyGameResult.h"
#include "games/daudit/DauDitReceiveChangeDealer.h"
#include "games/daudit/DauDitReceivePlayerButtonShowNum.h"
#include "games/daudit/DauDitReceivePlayerNumbers.h"
#include "games/daudit/DauDitReceivePlayerShowNum.h"
#include "games/daudit/DauDitReceiveRoomInfo.h"
#include "games/daudit/DauDitReceiveTimeChoiceBong.h"
#include "games/daudit/DauDitReceiveUpdatePlayerData.h"
#include "support/GamePacketFixtures.h"

using namespace gamepackets;

namespace {

using Ints = std::vector<int>;
using Rows = std::vector<Ints>;

struct Deck {
    int chair;
    Ints numbers;  // empty: not opened
};

// Writes a byte count, then a chair and an opened flag per deck. Returns the same body, so callers
// can go on chaining.
Body& decks(Body& b, const std::vector<Deck>& ds) {
    b.byte(static_cast<int>(ds.size()));
    for (const Deck& d : ds) {
        b.byte(d.chair).boolean(!d.numbers.empty());
        // A closed deck has no list at all, not even an empty one, so a reader must look at the
        // flag first.
        if (!d.numbers.empty()) shortList(b, d.numbers);
    }
    return b;
}

// totals, outcomes, returned, not returned: one entry per seat record.
Body& results(Body& b, const Ints& totals, const Ints& outcomes, const Rows& returned,
              const Rows& notReturned) {
    // Written column by column and not seat by seat: for two seats that is two totals, two
    // outcomes, two returned lists and two others. There is no count here, so the number of
    // entries must match the decks or chairs written before.
    for (int t : totals) b.shortv(t);
    for (int o : outcomes) b.shortv(o);
    for (const Ints& r : returned) shortList(b, r);
    for (const Ints& r : notReturned) shortList(b, r);
    return b;
}

const Ints kRow{1, 2, 3, 4, 5, 6, 7};
// One opened and one closed deck, so both forms stand in the same body and the reader has to find
// the end of each.
const std::vector<Deck> kDecks{{0, kRow}, {4, {}}};

Body viewInfoBody(int flag, bool withResults) {
    Body b(DauDitCommandIds::kViewInfo);
    b.byte(flag).byteList({1, 0, 1});
    decks(b, kDecks).boolean(withResults);
    // Two entries per column, one for each deck in kDecks. The -1 checks that the numbers are read
    // as signed.
    if (withResults) results(b, {17, 9}, {1, 0}, {{0, 1}, {}}, {{2}, {-1}});
    // These fields follow the optional results, so they come out right in both forms only if the
    // reader takes or skips the results exactly.
    return b.intv(12).byte(3).shortv(4).byte(6).boolean(true).longv(kBigGold);
}

Body reconnectBody(int phase, bool withResults) {
    Body b(DauDitCommandIds::kTableReconnect);
    b.byteList({1, 3, 0, 0, 3, 0, 0}).shortv(7);
    // Chair 2 has user id -1 but still sends a whole record, so the list keeps seven entries. The
    // gold grows by one per chair, which shows a record that landed in the wrong place.
    for (int i = 0; i < 7; ++i) player(b, i == 2 ? -1 : 70 + i, "p" + std::to_string(i), kBigGold + i, 0);
    b.byte(0).longv(kBigGold).intv(33).byte(phase).byte(8).byte(0).byte(9).byte(1).byte(4);
    b.shortv(5).longv(kBigGold * 2).boolean(true).byte(3).intv(14);
    decks(b, kDecks).boolean(withResults);
    if (withResults) results(b, {17, 9}, {1, 2}, {{0}, {1}}, {{}, {}});
    // The own row goes out as bytes here, while kPlayerNumbers sends it as shorts.
    return b.byteList({9, 8, 7, 6, 5, 4, 3});
}

TEST(DauDitPackets, FixedLayoutsReadEveryFieldAndRefuseEveryCut) {
    // The records the Ba Cay table shares read the same bytes here.
    EXPECT_EQ(readBody<DauDitCmdRUserExitRoom>(Body(3008).byte(6)).chair, 6);
    EXPECT_EQ(readBody<DauDitCmdRKickFromRoom>(Body(3010).byte(2).byte(9)).reason, 9);
    EXPECT_EQ(readBody<DauDitCmdRUpdateAutoStart>(Body(3012).boolean(false).intv(8)).seconds, 8);
    EXPECT_EQ(readBody<DauDitReceiveUpdatePlayerData>(Body(3306).byte(5).longv(-kBigGold)).gold, -kBigGold);
    EXPECT_EQ(readBody<DauDitReceiveChangeDealer>(Body(3311).byte(3)).bankerChair, 3);
    const auto room = readBody<DauDitReceiveRoomInfo>(Body(3309).byte(4).byte(200));
    EXPECT_EQ(room.info.bankerChair, 4);
    // A byte above 127 must stay positive; read as signed, 200 would be -56.
    EXPECT_EQ(room.info.secondValue, 200);
    EXPECT_EQ(readBody<DauDitReceiveTimeChoiceBong>(Body(3325).intv(11)).seconds, 11);
    EXPECT_EQ(readBody<DauDitCmdRChonBong>(Body(3323).shortv(5)).option, 5);

    // The cut check complements the reads above: the full body is accepted and its shortened forms
    // are refused.
    EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdRKickFromRoom>(Body(3010).byte(2).byte(9)));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdRUpdateAutoStart>(Body(3012).boolean(true).intv(4)));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceiveUpdatePlayerData>(Body(3306).byte(4).longv(1)));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceiveRoomInfo>(Body(3309).byte(4).byte(0)));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceiveTimeChoiceBong>(Body(3325).intv(11)));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdRChonBong>(Body(3323).shortv(0)));
}

TEST(DauDitPackets, BankerOptionOutsideTheSixIsRefused) {
    const struct {
        int option;
        bool ok;
    } rows[] = {{0, true}, {5, true}, {6, false}, {-1, false}, {300, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.option);
        // The second argument is the expected outcome. 0 to 5 are read, while 6, -1 and 300 must
        // make the read fail though the body is complete.
        readBody<DauDitCmdRChonBong>(Body(3323).shortv(r.option), r.ok);
    }
}

TEST(DauDitPackets, StartCarriesBankerSecondsPlayersAndSixtyFourBitStakes) {
    // Writes both by-chair lists with the given number of entries. The int between them makes a
    // reader that stops early in the first list misread the second.
    auto startBody = [](int chairs) {
        Body b(DauDitCommandIds::kStartGame);
        b.shortv(3).intv(77).intv(15);
        boolList(b, std::vector<bool>(static_cast<size_t>(chairs), true)).intv(88);
        return longList(b, std::vector<int64_t>(static_cast<size_t>(chairs), -kBigGold));
    };
    const auto start = readBody<DauDitCmdStartGame>(startBody(7));
    EXPECT_EQ(start.bankerChair, 3);
    EXPECT_EQ(start.seconds, 15);
    EXPECT_EQ(start.playing.size(), 7u);
    ASSERT_EQ(start.moneyChanges.size(), 7u);
    EXPECT_EQ(start.moneyChanges[6], -kBigGold);
    EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdStartGame>(startBody(7)));
    // Longer by-chair lists are read whole and kept to the seven chairs.
    const auto nine = readBody<DauDitCmdStartGame>(startBody(9));
    // All nine entries have to be consumed before two are dropped; otherwise the leftover bytes
    // would be taken for the int and the money list that follow.
    EXPECT_EQ(nine.playing.size(), 7u);
    EXPECT_EQ(nine.moneyChanges.size(), 7u);
    // The list announces 3000 entries and holds one, so the read must fail.
    readBody<DauDitCmdStartGame>(Body(3014).shortv(0).intv(0).intv(0).shortv(3000).boolean(true), false);
}

TEST(DauDitPackets, RowsAndResultsReadPerChairAndRefuseCountsThatDoNotFit) {
    Body own(DauDitCommandIds::kPlayerNumbers);
    shortList(own, kRow);
    EXPECT_EQ(readBody<DauDitReceivePlayerNumbers>(own).numbers, kRow);
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceivePlayerNumbers>(own));
    // More than a row is read and kept to seven numbers.
    Body nine(DauDitCommandIds::kPlayerNumbers);
    shortList(nine, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(readBody<DauDitReceivePlayerNumbers>(nine).numbers, kRow);

    Body opened(DauDitCommandIds::kButtonShowNum);
    // The chair list sets how many rows follow: two chairs, then one row for each. The second row
    // has three numbers, so a row need not be full.
    shortList(opened, {2, 5});
    shortList(opened, kRow);
    shortList(opened, {0, 0, 0});
    const auto open = readBody<DauDitReceivePlayerButtonShowNum>(opened);
    EXPECT_EQ(open.chairs, (Ints{2, 5}));
    EXPECT_EQ(open.rows, (Rows{kRow, {0, 0, 0}}));
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceivePlayerButtonShowNum>(opened));

    Body shown(DauDitCommandIds::kPlayerShowNum);
    shortList(shown, {1, 6});
    shortList(shown, kRow);
    shortList(shown, {9, 9, 9, 9, 9, 9, 9});
    // Two totals and then two outcomes, with no counts between them. The totals match the rows: 1
    // to 7 add up to 28, and seven nines to 63.
    shown.shortv(28).shortv(63).shortv(1).shortv(0);
    shortList(shown, {0, 6});
    // Chair 6 returned nothing but its empty list still holds its place; without it the next list
    // would be read as its own.
    shortList(shown, {});
    shortList(shown, {1});
    shortList(shown, {-1, 3});
    shown.boolean(true).longv(kBigGold);
    const auto show = readBody<DauDitReceivePlayerShowNum>(shown);
    EXPECT_EQ(show.chairs, (Ints{1, 6}));
    EXPECT_EQ(show.rows[1], (Ints{9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(show.totals, (Ints{28, 63}));
    EXPECT_EQ(show.outcomes, (Ints{1, 0}));
    EXPECT_EQ(show.returned, (Rows{{0, 6}, {}}));
    EXPECT_EQ(show.notReturned, (Rows{{1}, {-1, 3}}));
    EXPECT_TRUE(show.tie);
    EXPECT_EQ(show.moneyWon, kBigGold);
    EXPECT_TRUE(onlyWholeBodyReads<DauDitReceivePlayerShowNum>(shown));

    const struct {
        const char* name;
        int count;
    } bad[] = {{"count larger than the body", 3000}, {"count of one short less than sent", 40}};
    for (const auto& r : bad) {
        SCOPED_TRACE(r.name);
        // The three readers share this body because each starts with a list that has a short
        // count. 40 shorts would need 80 bytes and one short, 2 bytes, is there.
        Body b(DauDitCommandIds::kButtonShowNum);
        b.shortv(r.count).shortv(1);
        readBody<DauDitReceivePlayerButtonShowNum>(b, false);
        readBody<DauDitReceivePlayerShowNum>(b, false);
        readBody<DauDitReceivePlayerNumbers>(b, false);
    }
}

TEST(DauDitPackets, ViewInfoAndResultRecordReadWhole) {
    // Both forms are run, because the fields after the results move when these are absent.
    for (bool withResults : {false, true}) {
        SCOPED_TRACE(withResults);
        const Body body = viewInfoBody(1, withResults);
        const auto v = readBody<DauDitCmdRRequestViewInfo>(body);
        EXPECT_EQ(v.answer, 1);
        EXPECT_EQ(v.unusedFlags, (std::vector<bool>{true, false, true}));
        // Fatal, since the lines below index both decks.
        ASSERT_EQ(v.decks.size(), 2u);
        EXPECT_TRUE(v.decks[0].opened);
        EXPECT_EQ(v.decks[0].numbers, kRow);
        EXPECT_FALSE(v.decks[1].opened);
        EXPECT_EQ(v.hasResults, withResults);
        if (withResults) {
            EXPECT_EQ(v.results.totals, (Ints{17, 9}));
            EXPECT_EQ(v.results.notReturned, (Rows{{2}, {-1}}));
        }
        EXPECT_EQ(v.secondsLeft, 12);
        EXPECT_EQ(v.stage, 3);
        EXPECT_EQ(v.option, 4);
        EXPECT_EQ(v.bankerChair, 6);
        EXPECT_TRUE(v.optionChosen);
        EXPECT_EQ(v.pot, kBigGold);
        EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdRRequestViewInfo>(body));
    }

    Body result(DauDitCommandIds::kGameResult);
    // The header ends with a byte 2, and two records follow, each a byte, a boolean, a long, a
    // short and a byte. The second holds negative values in its long and its short.
    result.longv(kBigGold).byte(2).longv(-kBigGold).byte(1).shortv(7).byte(0).byte(2);
    result.byte(1).boolean(true).longv(kBigGold).shortv(3).byte(4);
    result.byte(5).boolean(false).longv(-9).shortv(-2).byte(0);
    const auto r = readBody<DauDitNotifyGameResult>(result);
    EXPECT_EQ(r.valueA, kBigGold);
    EXPECT_EQ(r.valueB, -kBigGold);
    ASSERT_EQ(r.results.size(), 2u);
    EXPECT_EQ(r.results[0].amount, kBigGold);
    EXPECT_EQ(r.results[1].value, -2);
    EXPECT_TRUE(onlyWholeBodyReads<DauDitNotifyGameResult>(result));
}

TEST(DauDitPackets, ReconnectReadsTheWholeTable) {
    for (bool withResults : {false, true}) {
        SCOPED_TRACE(withResults);
        const Body body = reconnectBody(1, withResults);
        const auto t = readBody<DauDitCmdRInfoTableReconnect>(body);
        EXPECT_EQ(t.statuses, (Ints{1, 3, 0, 0, 3, 0, 0}));
        ASSERT_EQ(t.players.size(), 7u);
        EXPECT_EQ(t.players[4].gold, kBigGold + 4);
        // The chair is the record's place in the list, and its gold carries the same 4.
        EXPECT_EQ(t.players[4].chair, 4);
        EXPECT_EQ(t.tableBet, kBigGold);
        EXPECT_EQ(t.tableNumber, 33);
        EXPECT_EQ(t.phase, 1);
        EXPECT_EQ(t.roomValueA, 8);
        EXPECT_EQ(t.roomValueB, 9);
        EXPECT_EQ(t.myChair, 1);
        EXPECT_EQ(t.bankerChair, 4);
        EXPECT_EQ(t.option, 5);
        EXPECT_EQ(t.pot, kBigGold * 2);
        EXPECT_TRUE(t.optionChosen);
        EXPECT_EQ(t.stage, 3);
        EXPECT_EQ(t.secondsLeft, 14);
        // The unopened deck counts too, so there are two and not one.
        EXPECT_EQ(t.decks.size(), 2u);
        EXPECT_EQ(t.hasResults, withResults);
        if (withResults) {
            EXPECT_EQ(t.results.outcomes, (Ints{1, 2}));
        }
        // Last in the body, so it is right just when all before it, the optional results included,
        // took its exact length.
        EXPECT_EQ(t.ownNumbers, (Ints{9, 8, 7, 6, 5, 4, 3}));
        EXPECT_TRUE(onlyWholeBodyReads<DauDitCmdRInfoTableReconnect>(body));
    }
}

TEST(DauDitPackets, BankerOptionIsSentAsOneShort) {
    DauDitCmdSChonBong p;
    p.option = 4;
    // Writes the fields into the packet, so the option must be set before this call.
    p.putData();
    EXPECT_EQ(p.commandId, DauDitCommandIds::kChonBong);
    EXPECT_EQ(p.controllerId, 1);
    // A short goes out high byte first, so 4 becomes 0, 4.
    EXPECT_EQ(sent(p), (std::vector<uint8_t>{0, 4}));
}

}  // namespace
