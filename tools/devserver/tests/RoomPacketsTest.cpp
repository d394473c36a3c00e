/*
 * Pins down the bytes that RoomPackets writes and the play bodies that it accepts. Outgoing frames
 * are compared with literal payloads or read back through the tablefixture readers, which take the
 * client's side. The values are chosen so that a field cut to 32 bits, a sign error or a shifted
 * field shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "TableFrames.h"

using namespace devserver;

namespace {

// Takes ints, because values such as 0xFF do not fit a signed char in a braced list; the cast
// keeps the low 8 bits.
std::vector<char> hex(std::initializer_list<int> bytes) {
    std::vector<char> out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

TEST(RoomPackets, PayloadsHaveTheBytesTheClientReads) {
    struct Row {
        const char* what;
        RoomFrame frame;
        std::vector<char> payload;
    };
    // Integers are written with the high byte first. The chop row uses 5000000000, which is
    // 0x12A05F200 and needs more than 32 bits, and its negative, which needs the sign carried
    // through the upper bytes.
    const std::vector<Row> rows = {
        {"3021 play", RoomPackets::play({0, 51}, 2), hex({0, 0, 0, 2, 0x00, 0x33, 0, 0, 0, 2})},
        {"3022 pass", RoomPackets::pass(3), hex({0, 0, 0, 3, 0})},
        {"3018 turn", RoomPackets::turn(2, 20, true), hex({2, 20, 1})},
        {"3024 chop", RoomPackets::chop(5000000000LL, 1, 2, -5000000000LL),
         hex({0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x00, 1, 2, 0xFF, 0xFF, 0xFF, 0xFE, 0xD5, 0xFA, 0x0E, 0x00})},
        {"3028 cards left", RoomPackets::remainingCards(1, {7, 48}),
         hex({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 7, 48})},
        {"3012 auto-start", RoomPackets::autoStart(5), hex({0, 0, 0, 5, 0})},
        {"3009 leave confirmed", RoomPackets::leaveConfirmed(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.frame.payload, row.payload);
        EXPECT_EQ(row.frame.error, 0);
    }
}

TEST(RoomPackets, ATurnFrameIsReadByTheClientsFactory) {
    const RoomFrame f = RoomPackets::turn(2, 20, true);
    // The 7 in the header counts the bytes after it: one byte, the 2-byte command, the error byte
    // and the three of the payload. The command 3018 is 0x0BCA.
    EXPECT_EQ(serverFrame(f.command, f.error, f.payload), hex({0x90, 0, 7, 1, 0x0B, 0xCA, 0, 2, 20, 1}));
    auto p = tablefixture::received(f);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->commandId, 3018);
    EXPECT_EQ(p->errorCode, 0);
    const tablefixture::Turn t = tablefixture::readTurn(*p);
    EXPECT_EQ(t.chair, 2);
    EXPECT_EQ(t.seconds, 20);
    EXPECT_TRUE(t.newRound);
}

TEST(RoomPackets, JoinAndRestoreCarryEmptyChairsAndSixtyFourBitGold) {
    TableSnapshot t;
    t.myChair = 1;
    // Above 2147483647, so a signed 32-bit field could not carry the bet.
    t.bet = 3000000000LL;
    t.ownerChair = 1;
    t.ownerUserId = 1001;
    t.tableIndex = 2;
    t.winLoseFlag = true;
    // Chair 2 is empty: its status is 0, and no player is set for it below.
    t.statuses = {3, 3, 0, 3};
    t.players[0] = RoomPlayer{2001, "Bot 1", "", 1, 1};
    // The low 32 bits of this gold are just 5, so a cut value would be read back as 5.
    t.players[1] = RoomPlayer{1001, "DevPlayer", "http://127.0.0.1/a.png", (1LL << 32) + 5, 3};
    t.players[3] = RoomPlayer{2003, "Bot 3", "", 7, 3};
    t.cardsInHand = {4, 2, 0, 13};
    t.passed = {true, false, false, false};
    t.myCards = {10, 51};
    t.lastPlay = {44, 45};
    t.turnChair = 3;
    t.turnSeconds = 12;

    auto join = tablefixture::received(RoomPackets::joinSuccess(t));
    const tablefixture::Join j = tablefixture::readJoin(*join);
    EXPECT_FALSE(join->readFailed());
    // Reading must end exactly at the last byte; a leftover would mean that writer and reader
    // disagree on the layout.
    EXPECT_EQ(join->buffer.getPosition(), join->buffer.getSize());
    EXPECT_EQ(j.myChair, 1);
    EXPECT_EQ(j.bet, 3000000000LL);
    EXPECT_EQ(j.winLose, 1);
    EXPECT_EQ(j.statuses, (std::vector<int>{3, 3, 0, 3}));
    ASSERT_EQ(j.players.size(), 4u);
    EXPECT_EQ(j.players[1].gold, (1LL << 32) + 5);
    EXPECT_EQ(j.players[1].avatarUrl, "http://127.0.0.1/a.png");
    // The empty chair still takes a place in the list, with user id -1 and an empty name, so that
    // an index in the list remains a chair number.
    EXPECT_EQ(j.players[2].userId, -1);
    EXPECT_EQ(j.players[2].name, "");

    auto restore = tablefixture::received(RoomPackets::tableRestore(t));
    const tablefixture::Restore r = tablefixture::readRestore(*restore);
    EXPECT_FALSE(restore->readFailed());
    EXPECT_EQ(restore->buffer.getPosition(), restore->buffer.getSize());
    EXPECT_EQ(r.bet, 3000000000LL);
    EXPECT_EQ(r.tableIndex, 2);
    EXPECT_EQ(r.passed, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(r.cardsInHand, (std::vector<int>{4, 2, 0, 13}));
    EXPECT_EQ(r.myCards, (std::vector<int>{10, 51}));
    EXPECT_EQ(r.lastPlay, (std::vector<int>{44, 45}));
    EXPECT_EQ(r.turnChair, 3);
    EXPECT_EQ(r.turnSeconds, 12);
    EXPECT_EQ(r.myChair, 1);
    EXPECT_EQ(r.winLose, 1);
    EXPECT_EQ(r.players[3].name, "Bot 3");
}

TEST(RoomPackets, ReadsOnlyAWellFormedPlay) {
    struct Row {
        const char* what;
        std::vector<char> body;
        bool ok;
        std::vector<int> ids;
    };
    // A body is a count byte, a 2-byte count and one byte per id. Both counts must agree, lie
    // between 1 and 13 and match the bytes that follow exactly. Ids are read as unsigned, so 0xC8
    // gives 200; that no such card exists is not judged at this stage.
    const std::vector<Row> rows = {
        {"one card", hex({1, 0, 1, 51}), true, {51}},
        {"thirteen cards",
         hex({13, 0, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"ids above 127", hex({1, 0, 1, 0xC8}), true, {200}},
        {"empty body", {}, false, {}},
        {"no cards", hex({0, 0, 0}), false, {}},
        {"counts disagree", hex({2, 0, 1, 5, 6}), false, {}},
        {"fourteen cards", hex({14, 0, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), false, {}},
        {"one id short", hex({2, 0, 2, 5}), false, {}},
        {"a byte too many", hex({1, 0, 1, 5, 6}), false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<int> ids;
        EXPECT_EQ(RoomPackets::readPlay(row.body, ids), row.ok);
        // The ids are compared for accepted bodies only, so the test promises nothing about them
        // after a refusal.
        if (row.ok) {
            EXPECT_EQ(ids, row.ids);
        }
    }
}

}  // namespace
