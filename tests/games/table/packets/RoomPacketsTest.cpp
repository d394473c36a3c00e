/*
 * Builds packet bodies byte by byte and checks what the table's packets read from them, then
 * checks the bytes that one outgoing packet writes. A body goes through readBody, which parses it
 * and compares the result of readData with the expected one, after which the test looks at the
 * fields. Counts are written separately from the entries they announce, so zero, negative and
 * oversized counts can be tried. For several packets acceptedCuts must also come back empty for a
 * well-formed body.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/dispatcher/BodyBuilder.h"
#include "games/table/CmdRRoomHistoryChat.h"
#include "games/table/CmdReceiveChatMessage.h"
#include "games/table/CmdReceiveEmoticon.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/CmdReceiveNewUserJoin.h"
#include "games/table/Hu_CmdReceiveTrungHu.h"
#include "games/table/Hu_CmdReceiveUpdateTotalMoney.h"
#include "games/table/MBCmdSReady.h"
#include "games/table/TableCommandIds.h"

using disptest::acceptedCuts;
using disptest::Body;
using disptest::parser;

namespace {

// The value is 4294967301, which cut to 32 bits leaves 5, so a narrowed read shows up as a plainly
// wrong number.
constexpr int64_t kBigGold = (int64_t{1} << 32) + 5;  // does not fit 32 bits

template <typename Packet>
Packet readBody(const std::vector<char>& body, bool expectOk = true) {
    // A failed expectation does not stop the caller, which still gets the packet. After an
    // expected failure the tests here do not look at its fields.
    Packet p(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(p.readData(), expectOk);
    return p;
}

// One player record of the 3005 list.
Body& record(Body& b, const std::string& url, int32_t userId, const std::string& name, int64_t gold,
             int64_t total, int32_t avatar) {
    // No chair is written: a player's chair is the position of the record in the list. The order
    // of the calls is the order the reader expects.
    return b.str(url).intv(userId).str(name).longv(gold).longv(total).intv(7).intv(8).intv(avatar).str("s");
}

// The counts are written as given, whatever the lists hold, while withPlayers adds four records or
// none. A test can thus announce nine players and send four.
Body joinBody(int statusCount, const std::vector<int>& statuses, int playerCount, bool withPlayers = true) {
    Body b(TableCommandIds::kJoinRoomSuccess);
    b.byte(2).byte(9).byte(0).byte(0).longv(kBigGold).byte(1).intv(44).intv(6).byte(3);
    b.shortv(statusCount);
    for (int s : statuses) b.byte(s);
    b.shortv(playerCount);
    if (withPlayers) {
        record(b, "http://a/1.png", 101, "An", kBigGold, 20, 3);
        // An empty chair still takes a whole record, with user id -1. Leaving it out would move
        // the later players one chair down.
        record(b, "", -1, "", 0, 0, 0);
        record(b, "", 103, "Binh", 1500, 0, 0);
        record(b, "", 104, "Chi", 0, -5, 6);
    }
    // These fields come after both lists, so they read correctly just when the lists took exactly
    // their own bytes.
    b.intv(103).boolean(true).byte(1).byteList({4, 5});
    return b;
}

TEST(RoomPackets, ChatLineAndEmoticonReadTheirBytesInOrder) {
    const std::vector<char> chat =
        Body(TableCommandIds::kChatMessage).byte(3).str("Lan").str("hello").intv(77);
    auto line = readBody<CmdReceiveChatMessage>(chat);
    EXPECT_EQ(line.commandId, TableCommandIds::kChatMessage);
    EXPECT_EQ(line.chair, 3);
    EXPECT_EQ(line.name, "Lan");
    EXPECT_EQ(line.text, "hello");
    EXPECT_EQ(line.userId, 77);
    EXPECT_TRUE(acceptedCuts(parser<CmdReceiveChatMessage>(), chat).empty());

    const std::vector<char> emo = Body(TableCommandIds::kEmoticon).byte(19).byte(2).byte(200);
    auto e = readBody<CmdReceiveEmoticon>(emo);
    EXPECT_EQ(e.emoticonId, 19);
    EXPECT_EQ(e.chair, 2);
    EXPECT_TRUE(acceptedCuts(parser<CmdReceiveEmoticon>(), emo).empty());
}

TEST(RoomPackets, HistoryCounts) {
    struct Row {
        const char* name;
        int count;
        int entries;
        bool ok;
        size_t items;
    };
    // Zero and negative counts are valid and give an empty list. A count that the body cannot fill
    // makes the read fail, whether it is short by one entry or by nearly a million.
    const Row rows[] = {
        {"three entries", 3, 3, true, 3},
        {"count 0", 0, 0, true, 0},
        {"negative count", -4, 0, true, 0},
        {"count larger than the body", 1000000, 2, false, 0},
        {"one entry short of its count", 3, 2, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Body b(TableCommandIds::kRoomHistoryChat);
        b.intv(r.count);
        for (int i = 0; i < r.entries; ++i) b.byte(i).intv(100 + i).str("n" + std::to_string(i)).str("t");
        auto h = readBody<CmdRRoomHistoryChat>(b, r.ok);
        // After a failed read the number of items is left open, so the items value of those rows
        // is not used.
        if (r.ok) {
            EXPECT_EQ(h.items.size(), r.items);
        }
    }
    // Two entries with different values show that the second starts where the first ended. The
    // user id of -1 must come back as a negative number.
    auto h = readBody<CmdRRoomHistoryChat>(Body(TableCommandIds::kRoomHistoryChat)
                                               .intv(2)
                                               .byte(1)
                                               .intv(-1)
                                               .str("Sys")
                                               .str("x")
                                               .byte(3)
                                               .intv(9)
                                               .str("B")
                                               .str("y"));
    ASSERT_EQ(h.items.size(), 2u);
    EXPECT_EQ(h.items[0].chair, 1);
    EXPECT_EQ(h.items[0].userId, -1);
    EXPECT_EQ(h.items[0].name, "Sys");
    EXPECT_EQ(h.items[1].chair, 3);
    EXPECT_EQ(h.items[1].text, "y");
}

TEST(RoomPackets, NewUserJoinKeepsMoneyIn64Bits) {
    // The layout differs from a record of the join list: the user id comes before the address, and
    // the chair is sent as a byte of its own.
    const std::vector<char> body = Body(TableCommandIds::kNewUserJoin)
                                       .intv(555)
                                       .str("http://x/a.jpg")
                                       .str("Tuan")
                                       .longv(kBigGold)
                                       .longv(-kBigGold)
                                       .intv(11)
                                       .intv(12)
                                       .byte(3)
                                       .intv(4)
                                       .str("srv")
                                       .byte(9);
    auto j = readBody<CmdReceiveNewUserJoin>(body);
    const st_PlayerFull& p = j.player;
    EXPECT_EQ(p.userId, 555);
    EXPECT_EQ(p.avatarUrl, "http://x/a.jpg");
    EXPECT_EQ(p.displayName, "Tuan");
    EXPECT_EQ(p.gold, kBigGold);
    // A negative amount checks the sign as well: cut to 32 bits it would come back as -5.
    EXPECT_EQ(p.totalGold, -kBigGold);
    EXPECT_EQ(p.serverValueA, 11);
    EXPECT_EQ(p.serverValueB, 12);
    EXPECT_EQ(p.chair, 3);
    EXPECT_EQ(p.avatarId, 4);
    // The avatar id is sent once and stored in two fields, so both must hold the 4.
    EXPECT_EQ(p.avatarIdCopy, 4);
    EXPECT_EQ(p.serverString, "srv");
    EXPECT_FALSE(p.isEmpty());
    EXPECT_TRUE(acceptedCuts(parser<CmdReceiveNewUserJoin>(), body).empty());
}

TEST(RoomPackets, JoinRoomSuccessReadsEveryField) {
    auto j = readBody<CmdReceiveJoinRoomSuccess>(joinBody(4, {3, 0, 1, 1}, 4));
    EXPECT_EQ(j.myChair, 2);
    EXPECT_EQ(j.roomByte, 9);
    EXPECT_EQ(j.roomBet, kBigGold);
    EXPECT_EQ(j.ownerChair, 1);
    EXPECT_EQ(j.roomInt, 44);
    EXPECT_EQ(j.tableIndex, 6);
    EXPECT_EQ(j.roomByte2, 3);
    // The statuses are distinct enough to show that they keep their order and that the 0 is not
    // dropped.
    EXPECT_EQ(j.statuses, (std::vector<int>{3, 0, 1, 1}));
    ASSERT_EQ(j.players.size(), 4u);
    EXPECT_EQ(j.chairCount(), 4);
    // The chairs are not in the body, so the reader has to number the players itself, the empty
    // chair included.
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(j.players[chair].chair, chair);
    EXPECT_EQ(j.players[0].gold, kBigGold);
    EXPECT_EQ(j.players[0].avatarUrl, "http://a/1.png");
    EXPECT_EQ(j.players[0].avatarId, 3);
    EXPECT_EQ(j.players[0].avatarIdCopy, 3);
    EXPECT_TRUE(j.players[1].isEmpty());
    EXPECT_EQ(j.players[2].displayName, "Binh");
    EXPECT_EQ(j.players[3].totalGold, -5);
    EXPECT_EQ(j.ownerUserId, 103);
    EXPECT_TRUE(j.flag);
    EXPECT_EQ(j.trailingBytes, (std::vector<int>{4, 5}));
    EXPECT_TRUE(acceptedCuts(parser<CmdReceiveJoinRoomSuccess>(), joinBody(4, {3, 0, 1, 1}, 4)).empty());
}

TEST(RoomPackets, JoinRoomSuccessCounts) {
    struct Row {
        const char* name;
        Body body;
        bool ok;
        size_t statuses;
        size_t players;
        int chairs;
    };
    // In the rows that succeed, the chair count equals the smaller of the two list sizes: 5
    // statuses with 4 players give 4, and an empty list on either side gives 0. A negative count
    // stands for an empty list and takes no bytes beyond the count itself.
    const Row rows[] = {
        {"no chairs", joinBody(0, {}, 0, false), true, 0, 0, 0},
        {"negative status count", joinBody(-2, {}, 4), true, 0, 4, 0},
        {"negative player count", joinBody(4, {1, 1, 1, 1}, -1, false), true, 4, 0, 0},
        {"statuses longer than the players", joinBody(5, {1, 1, 1, 1, 1}, 4), true, 5, 4, 4},
        {"status count larger than the body", joinBody(30000, {1, 1}, 4), false, 0, 0, 0},
        {"player count larger than the body", joinBody(4, {1, 1, 1, 1}, 9), false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto j = readBody<CmdReceiveJoinRoomSuccess>(r.body, r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(j.statuses.size(), r.statuses);
        EXPECT_EQ(j.players.size(), r.players);
        EXPECT_EQ(j.chairCount(), r.chairs);
        // The owner's id lies behind both lists. Reading 103 shows that the reader was at the
        // right place after them, even with a negative count.
        EXPECT_EQ(j.ownerUserId, 103);
    }
}

TEST(RoomPackets, JackpotWonKeepsEveryCardIdAndTheFullAmount) {
    // The count is again separate from the cards. The name and the amount follow the list, so a
    // list read to the wrong length would spoil both.
    auto body = [](int count, const std::vector<int32_t>& cards) {
        Body b(TableCommandIds::kJackpotWon);
        b.intv(1).str("ignored").intv(4).intv(12).intv(0).str("NO HU").shortv(count);
        for (int32_t c : cards) b.intv(c);
        return b.str("Lan").longv(kBigGold * 3);
    };
    // 52 and -1 lie outside 0 to 51 and must still come through unchanged, neither dropped nor
    // clamped, with the order kept.
    auto won = readBody<Hu_CmdReceiveTrungHu>(body(5, {0, 51, 6, 52, -1}));
    EXPECT_EQ(won.tableIndex, 4);
    EXPECT_EQ(won.number, 12);
    EXPECT_EQ(won.headline, "NO HU");
    EXPECT_EQ(won.cards, (std::vector<int32_t>{0, 51, 6, 52, -1}));
    EXPECT_EQ(won.secondLine, "Lan");
    // Three times the big value is 12884901903. Cut to 32 bits it would be 15.
    EXPECT_EQ(won.amount, kBigGold * 3);
    EXPECT_TRUE(acceptedCuts(parser<Hu_CmdReceiveTrungHu>(), body(2, {1, 2})).empty());

    EXPECT_TRUE(readBody<Hu_CmdReceiveTrungHu>(body(0, {})).cards.empty());
    EXPECT_TRUE(readBody<Hu_CmdReceiveTrungHu>(body(-3, {})).cards.empty());
    // 20000 cards are announced and one is sent, so the read must fail.
    readBody<Hu_CmdReceiveTrungHu>(body(20000, {1}), false);

    auto total =
        readBody<Hu_CmdReceiveUpdateTotalMoney>(Body(TableCommandIds::kJackpotTotal).longv(kBigGold));
    EXPECT_EQ(total.total, kBigGold);
    // Four bytes are too few for the 64-bit total, so this read has to fail rather than return a
    // partial number.
    readBody<Hu_CmdReceiveUpdateTotalMoney>(Body(TableCommandIds::kJackpotTotal).intv(1), false);
}

TEST(RoomPackets, ReadyWritesMarkCountAndIds) {
    struct Row {
        std::vector<int> ids;
        std::vector<uint8_t> bytes;
    };
    // The layout is 13, the number of ids in two bytes with the high byte first, then one byte for
    // each id. Three ids give 0, 3 and then 51, 0, 7, while an empty list still writes the 13 and
    // a zero count.
    const Row rows[] = {
        {{}, {13, 0, 0}},
        {{51, 0, 7}, {13, 0, 3, 51, 0, 7}},
    };
    for (const Row& r : rows) {
        // A new packet for each row keeps the bytes of one row out of the next. The ids must be
        // set before putData, which writes them out.
        MBCmdSReady ready;
        ready.cardIds = r.ids;
        ready.putData();
        EXPECT_EQ(ready.commandId, TableCommandIds::kReady);
        EXPECT_EQ(ready.controllerId, 1);
        std::vector<uint8_t> written(ready.getData(), ready.getData() + ready.getSize());
        EXPECT_EQ(written, r.bytes);
    }
}

}  // namespace
