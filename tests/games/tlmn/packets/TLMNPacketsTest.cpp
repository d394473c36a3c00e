/*
 * Packet bodies are composed value by value, through the Body builder or as raw bytes, then handed
 * to a parser whose fields are compared after readData succeeds. Values are chosen so that a wrong
 * width, order or sign shows up as a different field. Refusal cases expect readData to return
 * false, and several tests also require that no cut of the body is accepted. The sending direction
 * is covered too: cards are added to a play packet, putData serialises them and the payload is
 * compared byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/network/dispatcher/BodyBuilder.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/tlmn/CmdSendPlayCard.h"
#include "games/tlmn/TLMNCmdREndCard.h"
#include "games/tlmn/TLMNCmdRGameResult.h"
#include "games/tlmn/TLMNCmdRPlayCard.h"
#include "games/tlmn/TLMNCmdRReconnect.h"
#include "games/tlmn/TLMNCmdRViewInfo.h"
#include "games/tlmn/TLMNCommandIds.h"

using disptest::Body;

namespace {

// Takes ints because a constant such as 0xf4 in a char initializer list is a narrowing error where
// char is signed; the cast here keeps its bit pattern.
std::vector<char> hex(std::initializer_list<int> bytes) {
    std::vector<char> out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// A player record of the join packets: "u", id, "Ann", gold 5e9, total 7, 0, 0, avatar 3, "".
Body& record(Body& b, int32_t userId, const std::string& name) {
    // Appends to the caller's body and returns the same object, so call order is the wire order.
    // The gold needs more than 32 bits, so a truncated read cannot match.
    return b.str("http://a/" + name)
        .intv(userId)
        .str(name)
        .longv(5000000000LL)
        .longv(7)
        .intv(0)
        .intv(0)
        .intv(3)
        .str("");
}

TEST(TLMNPackets, JoinSuccessReadsTheTableFields) {
    Body b(3005);
    // The 9 and the -1 have no assertion of their own, but they stand before the table index 4, so
    // skipping them with the wrong width would shift that field. 1 << 40 has 32 zero low bits and
    // would read as 0 if truncated.
    b.byte(2).byte(7).byte(0).byte(0).longv(int64_t{1} << 40).byte(9).intv(-1).intv(4).byte(1);
    b.byteList({1, 3, 0, 4});
    // This count must match the three records below. It differs from the four statuses on purpose
    // of the layout: the two lists carry separate lengths.
    b.shortv(3);
    record(b, 11, "Ann");
    record(b, 12, "Binh");
    // An empty seat is still a full record, with an avatar address and 5000000000 gold, so isEmpty
    // cannot depend on the gold being zero.
    record(b, -1, "");
    b.intv(12).boolean(true).byte(0).byteList({});
    const std::vector<char> body = b;
    CmdReceiveJoinRoomSuccess join(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(join.readData());
    EXPECT_EQ(join.myChair, 2);
    EXPECT_EQ(join.roomByte, 7);
    EXPECT_EQ(join.roomBet, int64_t{1} << 40);
    EXPECT_EQ(join.tableIndex, 4);
    EXPECT_EQ(join.roomByte2, 1);  // the win-lose result flag
    EXPECT_EQ(join.statuses, (std::vector<int>{1, 3, 0, 4}));
    // Stops the test here on a wrong size, because the lines below index players directly. The
    // record holds no chair, so chair 1 for the second player matches its position in the list.
    ASSERT_EQ(join.players.size(), 3u);
    EXPECT_EQ(join.players[1].displayName, "Binh");
    EXPECT_EQ(join.players[1].gold, 5000000000LL);
    EXPECT_EQ(join.players[1].avatarIdCopy, 3);
    EXPECT_EQ(join.players[1].chair, 1);
    EXPECT_TRUE(join.players[2].isEmpty());
    EXPECT_EQ(join.ownerUserId, 12);
    EXPECT_TRUE(disptest::acceptedCuts(disptest::parser<CmdReceiveJoinRoomSuccess>(), body).empty());
}

TEST(TLMNPackets, ReconnectReadsEveryListAndTheSixTrailingBytes) {
    Body b(3900);
    b.longv(2500).intv(6).byteList({3, 3, 0, 3});
    b.shortv(2);
    record(b, 11, "Ann");
    record(b, 12, "Binh");
    // The bools are written one by one, so their count goes first by hand and has to stay equal to
    // the number of values.
    b.shortv(4).boolean(false).boolean(true).boolean(false).boolean(false);
    b.byteList({9, 11, 0, 13});
    b.byteList({0, 5, 51});
    b.byteList({20, 21});
    // In order: turn chair, seconds, own chair, room byte, a byte with no assertion, and the
    // win-lose flag. The unasserted 0 differs from the final 1, so taking it for the flag would
    // fail.
    b.byte(1).byte(17).byte(2).byte(8).byte(0).byte(1);
    const std::vector<char> body = b;
    TLMNCmdRReconnect r(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(r.readData());
    EXPECT_EQ(r.bet, 2500);
    EXPECT_EQ(r.tableIndex, 6);
    EXPECT_EQ(r.statuses, (std::vector<int>{3, 3, 0, 3}));
    EXPECT_EQ(r.players.size(), 2u);
    EXPECT_EQ(r.passed, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(r.cardsInHand, (std::vector<int>{9, 11, 0, 13}));
    EXPECT_EQ(r.myCards, (std::vector<int>{0, 5, 51}));
    EXPECT_EQ(r.lastCards, (std::vector<int>{20, 21}));
    EXPECT_EQ(r.turnChair, 1);
    EXPECT_EQ(r.turnSeconds, 17);
    EXPECT_EQ(r.myChair, 2);
    EXPECT_EQ(r.roomByte, 8);
    EXPECT_EQ(r.winLoseFlag, 1);
    EXPECT_TRUE(disptest::acceptedCuts(disptest::parser<TLMNCmdRReconnect>(), body).empty());
}

TEST(TLMNPackets, ViewInfoFromItsBytes) {
    // short 2, bools 1 0; short 2, ints 10 13; short 2, ints -1 2; short 1, int 33.
    const std::vector<char> body = hex({1, 0x0b, 0xf4, 0,    0,    2,    1, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 13,
                                        0, 2,    0xff, 0xff, 0xff, 0xff, 0, 0, 0, 2, 0, 1, 0, 0,  0, 33});
    TLMNCmdRViewInfo info(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(info.readData());
    EXPECT_EQ(info.commandId, TLMNCommandIds::kViewInfo);
    EXPECT_EQ(info.playing, (std::vector<bool>{true, false}));
    EXPECT_EQ(info.cardsInHand, (std::vector<int32_t>{10, 13}));
    EXPECT_EQ(info.ranks, (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(info.lastCards, (std::vector<int32_t>{33}));
    EXPECT_TRUE(disptest::acceptedCuts(disptest::parser<TLMNCmdRViewInfo>(), body).empty());
}

TEST(TLMNPackets, PlayedCardsTakeTheLowByteOfTheChair) {
    struct Row {
        const char* name;
        std::vector<char> body;
        bool reads;
        std::vector<int> ids;
        int chair;
    };
    // After the four leading bytes come an int count, one byte per card and an int chair. Chair
    // bytes 0 0 1 2 are 258, or 0x0102, whose low byte is 2. Card 200 must be read as unsigned,
    // since a signed char would give -56. The refused rows announce nine cards but hold two, or
    // end after two of the chair's four bytes.
    const Row rows[] = {
        {"chair 2", hex({1, 0x0b, 0xcd, 0, 0, 0, 0, 2, 4, 51, 0, 0, 0, 2}), true, {4, 51}, 2},
        {"258 is chair 2", hex({1, 0x0b, 0xcd, 0, 0, 0, 0, 1, 7, 0, 0, 1, 2}), true, {7}, 2},
        {"card above 51 kept as sent", hex({1, 0x0b, 0xcd, 0, 0, 0, 0, 1, 200, 0, 0, 0, 1}), true, {200}, 1},
        {"count past the end", hex({1, 0x0b, 0xcd, 0, 0, 0, 0, 9, 4, 5}), false, {}, 0},
        {"chair cut", hex({1, 0x0b, 0xcd, 0, 0, 0, 0, 1, 4, 0, 0}), false, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TLMNCmdRPlayCard play(row.body.data(), static_cast<int>(row.body.size()));
        ASSERT_EQ(play.readData(), row.reads);
        // A refused body leaves nothing to compare, so the ids and chair in those rows are not
        // used.
        if (!row.reads) continue;
        EXPECT_EQ(play.ids, row.ids);
        EXPECT_EQ(play.chair, row.chair);
    }
}

TEST(TLMNPackets, SentPlayIsCountByteCountShortThenIds) {
    struct Row {
        std::vector<int> ids;
        std::vector<char> payload;
    };
    const Row rows[] = {
        {{12}, hex({1, 0, 1, 12})},
        {{0, 5, 51}, hex({3, 0, 3, 0, 5, 51})},
        {{40, 41, 42, 43}, hex({4, 0, 4, 40, 41, 42, 43})},
    };
    for (const Row& row : rows) {
        CmdSendPlayCard packet;
        for (int id : row.ids) packet.addCard(id);
        // Must follow the last addCard: both counts precede the ids in the payload, so the number
        // of cards has to be final. A new packet for each row keeps cards from carrying over.
        packet.putData();
        EXPECT_EQ(packet.commandId, TLMNCommandIds::kPlayCard);
        EXPECT_EQ(packet.controllerId, 1);
        EXPECT_EQ(std::vector<char>(packet.getData(), packet.getData() + packet.getSize()), row.payload);
    }
}

TEST(TLMNPackets, EndCardCountIsBoundedToAHand) {
    struct Row {
        const char* name;
        int32_t count;
        int idsFollowing;
        bool reads;
    };
    // The fourteen row supplies all its ids, so only the upper bound of 13 can refuse it. Five is
    // within the bound but has just two ids behind it, which tests the length check separately.
    // The count is a signed int, so -1 needs refusing as well.
    const Row rows[] = {
        {"none", 0, 0, true},           {"three", 3, 3, true},      {"thirteen", 13, 13, true},
        {"fourteen", 14, 14, false},    {"negative", -1, 0, false}, {"more than sent", 5, 2, false},
        {"huge", 0x7fffffff, 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Body b(3028);
        b.intv(1).intv(row.count).shortv(0);
        for (int i = 0; i < row.idsFollowing; ++i) b.byte(i);
        const std::vector<char> body = b;
        TLMNCmdREndCard end(body.data(), static_cast<int>(body.size()));
        EXPECT_EQ(end.readData(), row.reads);
        if (row.reads) {
            EXPECT_EQ(end.ids.size(), static_cast<size_t>(row.count));
        }
    }
}

TEST(TLMNPackets, ResultListsKeepMoneyIn64Bits) {
    Body b(3016);
    // 3 << 33 is 25769803776 and its low 32 bits are zero, so a 32-bit read would give 0 for both
    // players. The minus is applied after the shift because left-shifting a negative value is
    // undefined before C++20.
    b.shortv(2).longv(-(int64_t{3} << 33)).longv(int64_t{3} << 33);
    b.byteList({2, 1});
    b.shortv(2).boolean(true).boolean(false);
    const std::vector<char> body = b;
    TLMNCmdRGameResult result(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(result.readData());
    EXPECT_EQ(result.money, (std::vector<int64_t>{-(int64_t{3} << 33), int64_t{3} << 33}));
    EXPECT_EQ(result.ranks, (std::vector<int>{2, 1}));
    EXPECT_EQ(result.flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(disptest::acceptedCuts(disptest::parser<TLMNCmdRGameResult>(), body).empty());
}

}  // namespace
