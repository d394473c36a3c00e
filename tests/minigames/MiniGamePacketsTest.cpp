/*
 * Checks the packet readers of both mini games on their own, without a dispatcher or windows.
 * Builder functions produce one complete body per command, and the tests use them in two ways: cut
 * short or given bad counts, they must be refused, and read whole, they must yield the exact
 * fields. The values within a body mostly differ from each other, so that a swapped or shifted
 * field shows up as a wrong number. The field order in the builders is the wire order and must
 * match the readers.
 */
#include <gtest/gtest.h>

#include "MiniGameBodies.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "minigames/minipoker/MP_ReceiveBetConfig.h"
#include "minigames/minipoker/MP_ReceiveHistory.h"
#include "minigames/minipoker/MP_ReceiveRank.h"
#include "minigames/minipoker/MP_ReceiveRollResult.h"
#include "minigames/taixiu/TX_ChatHistory.h"
#include "minigames/taixiu/TX_NotifyChatFromServer.h"
#include "minigames/taixiu/TX_ReceiveGameInfo.h"
#include "minigames/taixiu/TX_ReceiveHistoryDetails.h"
#include "minigames/taixiu/TX_ReceiveResultDetail.h"

namespace disptest {
namespace {

// 8502 with `history` entries in each dice list and the gold field when `gold` is set.
Body gameInfo(const std::vector<int>& d1, const std::vector<int>& d2, const std::vector<int>& d3, bool gold) {
    Body b(8502);
    b.intv(4711).intv(1);
    b.shortv(2).intv(12).intv(30);
    // One total needs 64 bits and the other does not, so a narrowed read of this list changes the
    // first value.
    b.shortv(2).longv(kBig).longv(900);
    b.byteList({0, 1, 1});
    b.intv(25);
    b.shortv(2).intv(0).intv(100);
    // This count is a 32-bit int, unlike the 16-bit counts of the lists before it. Reading it as a
    // short would shift everything that follows.
    b.intv(3).byte(6).byte(5).byte(4);
    b.boolean(gold);
    // The offset of 7 keeps the gold apart from the side total, which is plain kBig.
    if (gold) b.longv(kBig + 7);
    b.boolean(true);
    // Each list holds one die over several games, and the lists may differ in length. The reader
    // derives the sums and the newest dice from them.
    b.byteList(d1).byteList(d2).byteList(d3);
    return b;
}

// After the dice come the side, then bet, refund and win as 32-bit ints, then the gold and the two
// side totals as 64-bit values.
std::vector<char> resultDetail() {
    return Body(8501)
        .intv(4711)
        .str("26/12")
        .str("10:00")
        .byteList({6, 5, 4})
        .byte(0)
        .intv(1000)
        .intv(200)
        .intv(1600)
        .longv(kBig)
        .longv(111)
        .longv(222);
}

std::vector<char> historyRows() {
    Body b(8505);
    b.intv(2);
    b.intv(1).str("d1").str("t1").byteList({1, 2, 3}).byte(1).intv(10).intv(0).intv(19);
    // The edge row: no dice, and a side byte of 255, which is read as signed and so becomes -1.
    b.intv(2).str("d2").str("t2").byteList({}).byte(255).intv(0).intv(0).intv(0);
    return b;
}

// Both chat commands share this layout: a 32-bit line count, then user id, name and text for each
// line. The accented letters must survive the read.
std::vector<char> chat(int command) {
    return Body(command).intv(2).intv(5).str("An").str("xin chào").intv(6).str("Bình").str("ok");
}

// The amount won is a 32-bit int here, while the 8720 roll result sends it as a 64-bit value.
std::vector<char> mpHistory() {
    return Body(8721).shortv(1).intv(321).intv(1000).intv(5000).str("Thùng").byteList({1, 2, 3, 4, 5});
}

std::vector<char> betConfig() {
    Body b(8723);
    b.shortv(2);
    // The count of 5 covers only the first five bytes; the last one, 10, is the row's type.
    b.shortv(5).byte(0).byte(4).byte(8).byte(12).byte(16).byte(10);
    b.shortv(3).longv(-1).longv(-1).longv(-1);
    b.shortv(3).longv(100).longv(1000).longv(10000);
    // A row without cards or bet levels. Its type and prizes must still be found, so an empty list
    // may take up no more than its count.
    b.shortv(0).byte(2).shortv(3).longv(5).longv(50).longv(500).shortv(0);
    return b;
}

// The card count 2 stands before the name and the cards themselves after it, so a reader has to
// keep the count while it reads the string.
std::vector<char> rank() {
    return Body(8725)
        .shortv(1)
        .intv(9)
        .intv(1000)
        .longv(kBig)
        .str("Jackpot")
        .shortv(2)
        .str("Cường")
        .byte(50)
        .byte(51);
}

// The 8502 body appears with and without gold because the optional field moves everything behind
// it, which gives two different sets of cut positions.
TEST(MiniGamePackets, FullBodyParsesAndEveryTruncationIsRefused) {
    struct Case {
        const char* name;
        Parse parse;
        std::vector<char> body;
    };
    const std::vector<Case> cases = {
        {"8502 with gold", parser<TX_ReceiveGameInfo>(), gameInfo({1, 2}, {3, 4}, {5, 6}, true)},
        {"8502 without gold", parser<TX_ReceiveGameInfo>(), gameInfo({1}, {2}, {3}, false)},
        {"8501", parser<TX_ReceiveResultDetail>(), resultDetail()},
        {"8505", parser<TX_ReceiveHistoryDetails>(), historyRows()},
        {"8513", parser<TX_NotifyChatFromServer>(), chat(8513)},
        {"8514", parser<TX_ChatHistory>(), chat(8514)},
        {"8720", parser<MP_ReceiveRollResult>(), miniPokerRoll()},
        {"8721", parser<MP_ReceiveHistory>(), mpHistory()},
        {"8723", parser<MP_ReceiveBetConfig>(), betConfig()},
        {"8725", parser<MP_ReceiveRank>(), rank()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.parse(c.body));
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // cuts that were wrongly accepted.
        EXPECT_EQ(acceptedCuts(c.parse, c.body), std::vector<size_t>{});
    }
}

TEST(MiniGamePackets, OutOfRangeCountsAreRefused) {
    struct Case {
        const char* name;
        Parse parse;
        std::vector<char> body;
    };
    // The bodies are correct up to the count in question, so it is the count that gets them
    // refused. The counts are either negative or promise more than the body holds. 0x10000000 has
    // only zeros in its low 16 bits, so a narrowed read would take it for an empty list; 0x00FF
    // would be -1 as a signed byte.
    const std::vector<Case> cases = {
        {"8502 bettors", parser<TX_ReceiveGameInfo>(), Body(8502).intv(1).intv(1).shortv(-1)},
        {"8502 dice 32-bit count", parser<TX_ReceiveGameInfo>(),
         Body(8502).intv(1).intv(1).shortv(0).shortv(0).shortv(0).intv(0).shortv(0).intv(0x10000000).byte(1)},
        {"8505 rows", parser<TX_ReceiveHistoryDetails>(), Body(8505).intv(1000).intv(1)},
        {"8505 negative", parser<TX_ReceiveHistoryDetails>(), Body(8505).intv(-1)},
        {"8513 lines", parser<TX_NotifyChatFromServer>(), Body(8513).intv(3).intv(5).str("An").str("x")},
        {"8720 cards", parser<MP_ReceiveRollResult>(),
         Body(8720).intv(1).byte(1).longv(1).byte(0).shortv(9).byte(1)},
        {"8721 rows", parser<MP_ReceiveHistory>(), Body(8721).shortv(-3)},
        {"8723 card count past the end", parser<MP_ReceiveBetConfig>(),
         Body(8723).shortv(1).shortv(0x00FF).byte(1).shortv(0).shortv(0)},
        {"8723 negative card count", parser<MP_ReceiveBetConfig>(),
         Body(8723).shortv(1).shortv(-1).byte(1).shortv(0).shortv(0)},
        // A high byte is part of the count, not noise: 258 rows promised, two sent.
        {"8723 row count above 255", parser<MP_ReceiveBetConfig>(),
         [] {
             auto b = betConfig();
             // Index 4 is the high byte of the row count, behind four leading bytes. Setting it
             // turns 0x0002 into 0x0102, which is 258.
             b[4] = 0x01;
             return b;
         }()},
        {"8723 prizes past the end", parser<MP_ReceiveBetConfig>(),
         Body(8723).shortv(1).shortv(0).byte(1).shortv(2).longv(5)},
        {"8725 cards", parser<MP_ReceiveRank>(),
         Body(8725).shortv(1).intv(0).intv(0).longv(0).str("").shortv(40).str("n").byte(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.parse(c.body));
    }
}

TEST(MiniGamePackets, GameInfoFieldsAndDerivedLists) {
    std::vector<char> body = gameInfo({1, 2}, {3, 4}, {5, 6}, true);
    TX_ReceiveGameInfo p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    EXPECT_EQ(p.info.gameNumber, 4711);
    EXPECT_EQ(p.turnType, 1);
    EXPECT_EQ(p.info.bettorCounts, (std::vector<int32_t>{12, 30}));
    EXPECT_EQ(p.info.sideTotals, (std::vector<int64_t>{kBig, 900}));
    EXPECT_EQ(p.info.results, (std::vector<int8_t>{0, 1, 1}));
    EXPECT_EQ(p.info.seconds, 25);
    // The own bets are 32-bit on the wire but are kept as 64-bit values.
    EXPECT_EQ(p.info.ownBets, (std::vector<int64_t>{0, 100}));
    EXPECT_EQ(p.dice, (std::vector<int8_t>{6, 5, 4}));
    EXPECT_TRUE(p.hasGold);
    EXPECT_EQ(p.gold, kBig + 7);
    EXPECT_TRUE(p.balanced);
    // Added up across the three lists by position: 1+3+5 = 9 and 2+4+6 = 12.
    EXPECT_EQ(p.info.sums, (std::vector<int8_t>{9, 12}));
    // The last entry of each list, so the newest game is at the end: 2, 4 and 6.
    EXPECT_EQ(p.info.lastDice, (std::vector<int8_t>{2, 4, 6}));
}

std::vector<int> repeat(int value, int n) {
    // The parentheses select the constructor that takes a count and a value. A negative `n` would
    // turn into a huge size.
    return std::vector<int>(static_cast<size_t>(n), value);
}

// Rows of {dice 1, dice 2, dice 3 history lengths} -> {sums, newest dice}.
TEST(MiniGamePackets, DerivedListsTakeTheLengthAllThreeListsHave) {
    // `sums` and `last` are expected lengths, not values.
    struct Case {
        int n1, n2, n3;
        size_t sums;
        size_t last;
    };
    // The sums stop at the shortest list, so 3/1/3 gives one sum. The newest dice need only one
    // entry in each list, so 3/1/3 still gives three, while 2/2/0 gives none.
    const std::vector<Case> cases = {
        {20, 20, 20, 20, 3},
        {0, 0, 0, 0, 0},
        {3, 1, 3, 1, 3},  // a shorter list is never read past
        {2, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n1 << "/" << c.n2 << "/" << c.n3);
        std::vector<char> body = gameInfo(repeat(1, c.n1), repeat(2, c.n2), repeat(3, c.n3), false);
        TX_ReceiveGameInfo p(body.data(), static_cast<int>(body.size()));
        ASSERT_TRUE(p.readData());
        EXPECT_EQ(p.info.sums.size(), c.sums);
        EXPECT_EQ(p.info.lastDice.size(), c.last);
        // The lists hold only 1s, 2s and 3s, so any sum is 1+2+3 = 6, whatever the lengths.
        for (int8_t s : p.info.sums) EXPECT_EQ(s, 6);
        EXPECT_FALSE(p.hasGold);
        // Without the field the gold stays 0, which is also a possible balance; `hasGold` is what
        // tells the two apart.
        EXPECT_EQ(p.gold, 0);
    }
}

TEST(MiniGamePackets, ResultDetailFields) {
    auto body = resultDetail();
    TX_ReceiveResultDetail p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    EXPECT_EQ(p.detail.gameNumber, 4711);
    EXPECT_EQ(p.detail.dateText, "26/12");
    EXPECT_EQ(p.detail.timeText, "10:00");
    EXPECT_EQ(p.detail.dice, (std::vector<int8_t>{6, 5, 4}));
    EXPECT_EQ(p.detail.side, 0);
    EXPECT_EQ(p.detail.bet, 1000);
    EXPECT_EQ(p.detail.refund, 200);
    EXPECT_EQ(p.detail.win, 1600);
    EXPECT_EQ(p.gold, kBig);
    EXPECT_EQ(p.taiTotal, 111);
    EXPECT_EQ(p.xiuTotal, 222);
    // The body ends with the two side totals, so nothing is left over for `extra`.
    EXPECT_TRUE(p.extra.empty());
}

TEST(MiniGamePackets, HistoryRowsInReceivedOrder) {
    auto body = historyRows();
    TX_ReceiveHistoryDetails p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    // Stops the test on a wrong row count, since the lines below index into the rows.
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].gameNumber, 1);
    EXPECT_EQ(p.rows[0].win, 19);
    EXPECT_EQ(p.rows[1].side, -1);  // byte 255: no result
    EXPECT_TRUE(p.rows[1].dice.empty());
}

TEST(MiniGamePackets, ChatLines) {
    auto body = chat(8514);
    TX_ChatHistory p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0].userId, 5);
    EXPECT_EQ(p.lines[0].text, "xin chào");
    EXPECT_EQ(p.lines[1].name, "Bình");
}

TEST(MiniGamePackets, RollResultFields) {
    auto body = miniPokerRoll();
    MP_ReceiveRollResult p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    EXPECT_EQ(p.bet, 1000);
    EXPECT_EQ(p.type, 7);
    EXPECT_EQ(p.won, kBig);
    EXPECT_EQ(p.cards, (std::vector<int8_t>{0, 4, 8, 12, 51}));
    // The spin number and the text come after the cards, so a misread card count would spoil them
    // too.
    EXPECT_EQ(p.spinNumber, 321);
    EXPECT_EQ(p.text, "Tứ quý");
}

TEST(MiniGamePackets, MiniPokerHistoryRow) {
    auto body = mpHistory();
    MP_ReceiveHistory p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].spinNumber, 321);
    EXPECT_EQ(p.rows[0].bet, 1000);
    EXPECT_EQ(p.rows[0].won, 5000);
    EXPECT_EQ(p.rows[0].text, "Thùng");
    EXPECT_EQ(p.rows[0].cards.size(), 5u);
}

TEST(MiniGamePackets, BetConfigCountsAboveTheLowByteAreReadWhole) {
    Body b(8723);
    // 260 is 0x0104: a reader that took only the low byte would stop after 4 rows and still report
    // success.
    b.shortv(260);
    for (int i = 0; i < 260; ++i) b.shortv(0).byte(i % 11).shortv(0).shortv(0);
    const std::vector<char> body = b;
    MP_ReceiveBetConfig p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.rows.size(), 260u);
    // The last row's type is 259 % 11 = 6, which shows that the reader was still in step after 259
    // rows.
    EXPECT_EQ(p.rows[259].type, 259 % 11);
}

TEST(MiniGamePackets, BetConfigReadsEveryRow) {
    auto body = betConfig();
    MP_ReceiveBetConfig p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].cards, (std::vector<int8_t>{0, 4, 8, 12, 16}));
    EXPECT_EQ(p.rows[0].type, 10);
    // A prize of -1 is passed on as it came; the reader neither refuses nor replaces it.
    EXPECT_EQ(p.rows[0].prizes, (std::vector<int64_t>{-1, -1, -1}));
    EXPECT_EQ(p.rows[0].betLevels, (std::vector<int64_t>{100, 1000, 10000}));
    EXPECT_TRUE(p.rows[1].cards.empty());
    EXPECT_EQ(p.rows[1].prizes, (std::vector<int64_t>{5, 50, 500}));
    EXPECT_TRUE(p.rows[1].betLevels.empty());
}

TEST(MiniGamePackets, RankCardCountBeforeTheNameCardsAfterIt) {
    auto body = rank();
    MP_ReceiveRank p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].hidden, 9);
    EXPECT_EQ(p.rows[0].bet, 1000);
    EXPECT_EQ(p.rows[0].won, kBig);
    EXPECT_EQ(p.rows[0].text, "Jackpot");
    EXPECT_EQ(p.rows[0].name, "Cường");
    // These bytes come after the name, so the right values show that the string was read to its
    // exact end.
    EXPECT_EQ(p.rows[0].cards, (std::vector<int8_t>{50, 51}));
}

}  // namespace
}  // namespace disptest
