/*
 * Parses chan packets built by the support helpers and checks which bodies the readers accept and
 * which values they store. One test runs a table of readers through type-erased parse functions to
 * try the whole body and its cuts; the others go through readBody, which returns the parsed packet
 * so that its fields can be compared. List counts that disagree with the body, empty seats and
 * card ids out of range are covered as well as ordinary input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChanTestSupport.h"
#include "games/chan/CmdReceiveChanBocCai.h"
#include "games/chan/CmdReceiveChanBocLoc.h"
#include "games/chan/CmdReceiveChanGetCard.h"
#include "games/chan/CmdReceiveChanJoinRoomSuccess.h"
#include "games/chan/CmdReceiveChanKickFromRoom.h"
#include "games/chan/CmdReceiveChanNewUserJoin.h"
#include "games/chan/CmdReceiveChanNewViewTakeChair.h"
#include "games/chan/CmdReceiveChanNotifyChangeTurn.h"
#include "games/chan/CmdReceiveChanNotifyGameStart.h"
#include "games/chan/CmdReceiveChanNotifyU.h"
#include "games/chan/CmdReceiveChanNotifyUpdateMyCard.h"
#include "games/chan/CmdReceiveChanThrowCard.h"
#include "games/chan/CmdReceiveChanUpdateAutoStart.h"
#include "games/chan/CmdReceiveChanUpdateMatch.h"
#include "games/chan/CmdReceiveChanUpdateOwnerRoom.h"
#include "games/chan/CmdReceiveChanUserExitRoom.h"

using namespace chan_test;
using disptest::acceptedCuts;
using disptest::parser;

namespace {

constexpr int64_t kBig = (int64_t{1} << 33) + 7;  // needs more than 32 bits

// Calls readData straight on a fresh packet and checks its result against expectOk. A mismatch is
// recorded but does not stop the test, so the packet is returned either way. The body is often a
// temporary that dies at the end of the caller's statement, so callers look only at parsed members
// afterwards.
template <typename Packet>
Packet readBody(const std::vector<char>& body, bool expectOk = true) {
    Packet p(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(p.readData(), expectOk);
    return p;
}

// The parse function hides the packet type, which lets one table hold readers of different
// classes.
struct CutCase {
    const char* name;
    disptest::Parse parse;
    std::vector<char> body;
};

// Every packet with a body: the whole body reads, every shorter cut is refused.
TEST(ChanPackets, EveryReaderRefusesEachShortBody) {
    const Seat s{42, "Lan", kBig};
    const std::vector<CutCase> cases = {
        {"3004", parser<CmdReceiveChanNewUserJoin>(), newUser(1, s)},
        {"3005", parser<CmdReceiveChanJoinRoomSuccess>(), join(0, 0, {1, 1}, {s, s})},
        {"3008", parser<CmdReceiveChanUserExitRoom>(), userExit(2)},
        {"3010", parser<CmdReceiveChanKickFromRoom>(), kick(1, 3)},
        {"3011", parser<CmdReceiveChanUpdateOwnerRoom>(), Body(id::kUpdateOwnerRoom).byte(2)},
        {"3012", parser<CmdReceiveChanUpdateAutoStart>(),
         Body(id::kUpdateAutoStart).boolean(true).byte(11).byte(0).byte(0)},
        {"3014", parser<CmdReceiveChanNotifyGameStart>(), gameStart(3, 15)},
        {"3017", parser<CmdReceiveChanGetCard>(), eat(1, 2, 40, 41, 20, 5)},
        {"3018", parser<CmdReceiveChanThrowCard>(), throwCard(0, 1, 77, 0)},
        {"3022", parser<CmdReceiveChanNotifyUpdateMyCard>(), myCards({1, 2, 3})},
        {"3023", parser<CmdReceiveChanNotifyChangeTurn>(), turn(1, 20, true, false)},
        {"3025", parser<CmdReceiveChanNotifyU>(), Body(id::kNotifyU).byte(1).byte(9).boolean(true)},
        {"3029", parser<CmdReceiveChanNewViewTakeChair>(), viewerTakes(3, s)},
        {"3031", parser<CmdReceiveChanUpdateMatch>(), match(255, {s, s}, {1, 4})},
        {"3039", parser<CmdReceiveChanBocCai>(), bocCai(55, 2)},
        {"3040", parser<CmdReceiveChanBocLoc>(), draw(2, 66, 15)},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole body has to parse first: a reader that refused everything would leave the list
        // of accepted cuts empty and pass the loop below. A cut of exactly four bytes must fail
        // too, since every row carries at least one byte after the header.
        EXPECT_TRUE(c.parse(c.body));
        // The header alone is four bytes; every cut past it and short of the end must fail.
        for (size_t cut : acceptedCuts(c.parse, c.body)) EXPECT_LT(cut, 4u) << "cut at " << cut;
    }
}

TEST(ChanPackets, JoinKeepsChairsStatusesAndWholeRecords) {
    const auto p = readBody<CmdReceiveChanJoinRoomSuccess>(
        join(2, 3, {1, 0, 4, 1}, {{10, "An", kBig}, {-1, "", 0}, {12, "Binh", 5}, {13, "Chi", 0}}));
    EXPECT_EQ(p.myChair, 2);
    EXPECT_EQ(p.ownerChair, 3);
    EXPECT_EQ(p.statuses, (std::vector<int>{1, 0, 4, 1}));
    ASSERT_EQ(p.records.size(), 4u);
    EXPECT_EQ(p.records[0].userId, 10);
    EXPECT_EQ(p.records[0].firstText, "first");
    EXPECT_EQ(p.records[0].money, kBig);
    // Half of kBig is 2^32 + 3, so this amount also overflows 32 bits and a reader taking only
    // four bytes would be caught here as well.
    EXPECT_EQ(p.records[0].secondAmount, kBig / 2);
    EXPECT_EQ(p.records[0].field8, 8);
    EXPECT_EQ(p.records[0].lastText, "last");
    // An empty seat, sent with user id -1, still takes up a full record on the wire. Reading
    // "Binh" correctly from the next record shows that the reader consumed all of it and stayed
    // aligned.
    EXPECT_TRUE(p.records[1].isEmpty());
    EXPECT_EQ(p.records[2].displayName, "Binh");
}

TEST(ChanPackets, MatchRecordsCarrySevenFieldsAnd255MarksNoChair) {
    const auto p = readBody<CmdReceiveChanUpdateMatch>(match(255, {{255, "", 0}, {7, "Dung", kBig}}, {0, 3}));
    EXPECT_EQ(p.myChair, 255);
    ASSERT_EQ(p.records.size(), 2u);
    // In this packet the empty seat is written with user id 255, where the join test uses -1;
    // isEmpty has to recognise both.
    EXPECT_TRUE(p.records[0].isEmpty());
    EXPECT_EQ(p.records[1].displayName, "Dung");
    EXPECT_EQ(p.records[1].money, kBig);
    EXPECT_EQ(p.records[1].field7, 7);
    EXPECT_EQ(p.records[1].field8, 0);  // not on the wire
    EXPECT_EQ(p.statuses, (std::vector<int>{0, 3}));
}

// Counts of the list-bearing readers: 0 and negative are empty lists, one past what the body
// holds fails the packet.
TEST(ChanPackets, ListCountsZeroNegativeAndTooLarge) {
    struct Row {
        const char* name;
        std::vector<char> body;
        bool ok;
        size_t items;
    };
    // Writes the declared count separately from the ids, so the two can disagree. The count is a
    // signed short: -3 read as unsigned would be 65533 and run past the end. With a count of 9
    // only three bytes follow, two ids and the closing byte.
    auto myCardsCount = [](int count, const std::vector<int>& ids) {
        Body b(id::kNotifyUpdateMyCard);
        b.shortv(count);
        for (int i : ids) b.byte(i);
        return std::vector<char>(b.byte(0));
    };
    // Writes at most one record whatever the count says, so 1 is the honest case and 40 runs out
    // of data. For zero and negative counts no record is written, because the reader must go
    // straight on to the fields after the list.
    auto matchCount = [](int count) {
        Body b(id::kUpdateMatch);
        b.intv(1).byte(0).byte(0).byte(0).byte(0).shortv(count);
        if (count > 0) record(b, {5, "E", 1}, false);
        return std::vector<char>(b.byteList({1}).byteList({}).longv(0));
    };
    const std::vector<Row> rows = {
        {"3022 zero", myCardsCount(0, {}), true, 0},
        {"3022 negative", myCardsCount(-3, {}), true, 0},
        {"3022 too large", myCardsCount(9, {1, 2}), false, 0},
        {"3031 zero", matchCount(0), true, 0},
        {"3031 negative", matchCount(-1), true, 0},
        {"3031 too large", matchCount(40), false, 0},
        {"3031 one", matchCount(1), true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // rfind with position 0 can match only at the start, so this is a prefix test. The row's
        // name therefore picks the reader: names starting with 3022 go to the hand packet and all
        // others to the match packet, which matters when adding rows.
        if (std::string(r.name).rfind("3022", 0) == 0) {
            const auto p = readBody<CmdReceiveChanNotifyUpdateMyCard>(r.body, r.ok);
            if (r.ok) {
                EXPECT_EQ(p.cards.size(), r.items);
            }
        } else {
            const auto p = readBody<CmdReceiveChanUpdateMatch>(r.body, r.ok);
            // The item count is compared only for accepted packets; the 0 in the "too large" rows
            // is not checked.
            if (r.ok) {
                EXPECT_EQ(p.records.size(), r.items);
            }
        }
    }
}

TEST(ChanPackets, OwnHandDropsTheBacksAndAnythingNotACard) {
    // Ids 0 and 99 are the ends of the kept range. Both copies of 100 and the 250 are dropped, and
    // the remaining cards keep the order in which they were sent.
    const auto p = readBody<CmdReceiveChanNotifyUpdateMyCard>(myCards({0, 100, 99, 100, 250, 57}));
    EXPECT_EQ(p.cards, (std::vector<int>{0, 99, 57}));
}

TEST(ChanPackets, SmallReadersTakeTheirBytesInOrder) {
    // The values differ from field to field, so two fields read in the wrong order would show up
    // in the comparison.
    const auto get = readBody<CmdReceiveChanGetCard>(eat(1, 2, 40, 41, 20, 5));
    EXPECT_EQ((std::vector<int>{get.sourceChair, get.eaterChair, get.eatenCard, get.handCard, get.seconds,
                                get.code}),
              (std::vector<int>{1, 2, 40, 41, 20, 5}));
    const auto thrown = readBody<CmdReceiveChanThrowCard>(throwCard(3, 0, 77, 9));
    EXPECT_EQ((std::vector<int>{thrown.throwerChair, thrown.receiverChair, thrown.card, thrown.code}),
              (std::vector<int>{3, 0, 77, 9}));
    const auto drawn = readBody<CmdReceiveChanBocLoc>(draw(2, 66, 15));
    EXPECT_EQ((std::vector<int>{drawn.chair, drawn.card, drawn.seconds}), (std::vector<int>{2, 66, 15}));
    const auto start = readBody<CmdReceiveChanNotifyGameStart>(gameStart(3, 15));
    EXPECT_EQ(start.firstPileChair, 3);
    EXPECT_EQ(start.seconds, 15);
    const auto t = readBody<CmdReceiveChanNotifyChangeTurn>(turn(1, 20, false, true));
    EXPECT_EQ(t.chair, 1);
    EXPECT_FALSE(t.mayEat);
    EXPECT_TRUE(t.mayChiu);
    const auto joined = readBody<CmdReceiveChanNewUserJoin>(newUser(3, {9, "Giang", kBig}));
    EXPECT_EQ(joined.chair, 3);
    EXPECT_EQ(joined.record.userId, 9);
    EXPECT_EQ(joined.record.money, kBig);
    EXPECT_EQ(joined.record.lastText, "last");
    const auto viewer = readBody<CmdReceiveChanNewViewTakeChair>(viewerTakes(2, {8, "Ha", 3}));
    EXPECT_EQ(viewer.chair, 2);
    EXPECT_EQ(viewer.record.displayName, "Ha");
    // Chair 255 must come back as 255 and not -1, so the byte has to be read as unsigned.
    const auto kicked = readBody<CmdReceiveChanKickFromRoom>(kick(255, 4));
    EXPECT_EQ(kicked.chair, 255);
    EXPECT_EQ(kicked.reason, 4);
}

}  // namespace
