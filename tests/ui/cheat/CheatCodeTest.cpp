/*
 * Follows typed cheat lines to the exact packets they send and checks the card layouts some of
 * them use. The first test feeds lines to the cheat engine under different games and compares a
 * recorder's list with bytes built by two small encoders here. The second reads the layouts
 * directly, without any network, and checks lengths, opening cards and that no card appears twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "support/ModuleTest.h"
#include "ui/BaCayConfigCards.h"
#include "ui/CheatEngine.h"
#include "ui/CmdSendConfigCards.h"
#include "ui/MBConfigCards.h"
#include "ui/SocketSend.h"
#include "ui/TLMNConfigCard.h"

namespace {

// A packet as it left: command id and payload.
struct Sent {
    int command;
    std::vector<uint8_t> payload;
    // Lets whole lists of packets be compared at once, so extra, lacking and reordered packets all
    // fail.
    bool operator==(const Sent& o) const { return command == o.command && payload == o.payload; }
};

// Writes each {width, value} pair as that many bytes, highest first: {2, 300} gives 1, 44. Going
// through uint64_t keeps the two's complement form, so -700 in 8 bytes is six times 0xff, then
// 0xfd, 0x44.
std::vector<uint8_t> be(std::initializer_list<std::pair<int, int64_t>> fields) {
    std::vector<uint8_t> out;
    for (const auto& [width, value] : fields)
        for (int i = width - 1; i >= 0; --i) out.push_back(uint8_t(uint64_t(value) >> (8 * i)));
    return out;
}

// short count, then the ids as ints.
std::vector<uint8_t> idList(const std::vector<int>& ids) {
    // For 1, 2, 3 this gives 0, 3 and then three four-byte numbers, 14 bytes in all.
    std::vector<uint8_t> out = be({{2, int64_t(ids.size())}});
    for (int id : ids) {
        const auto b = be({{4, id}});
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

class CheatCodeTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        SocketSend::setRecorder([this](const CPacket& p) {
            sent.push_back({p.commandId, std::vector<uint8_t>(p.getData(), p.getData() + p.getSize())});
        });
        // Shows up again as the last number of the list expected for "-c1".
        UserVO::userId = 4711;
    }
    void TearDown() override {
        SocketSend::setRecorder(nullptr);
        ModuleTest::TearDown();
    }
    std::vector<Sent> sent;
};

TEST_F(CheatCodeTest, TypedLinesToTheBytesSent) {
    // These expectations come from the layout classes themselves; this test checks which layout is
    // chosen and how it is sent, and the next one checks the cards.
    MBConfigCards mb3;
    mb3.getConfigCards(3);
    TLMNConfigCard tl28;
    tl28.getConfigcards(28);
    const std::vector<uint8_t> threeCards = idList({1, 2, 3});
    struct Row {
        const char* line;
        const char* game;
        std::vector<Sent> sent;
    };
    // An empty packet list means the line must be refused. The game decides the form: "-gold"
    // sends 24 bytes in most rows but 12 for Binh, and "-c3" picks a different deck for Binh than
    // for TienLenTT. An unknown layout number such as 99 still sends a packet, with a count of
    // zero.
    const std::vector<Row> rows = {
        {"-gold 5000", "TienLenDL", {{9001, be({{8, 5000}, {8, 0}, {8, 0}})}}},
        {"-gold -700", "Poker", {{9001, be({{8, -700}, {8, 0}, {8, 0}})}}},
        {"-gold 5000", "Binh", {{9001, be({{8, 5000}, {4, 0}})}}},
        {"-gold", "TienLenDL", {}},
        {"-gold ", "TienLenDL", {}},
        {"-gold 5x", "TienLenDL", {}},
        {"-gold500", "TienLenDL", {}},
        {"-gold 99999999999999999999", "TienLenDL", {}},
        {"-c3", "Binh", {{9000, idList(mb3)}}},
        {"-c3", "TienLenTT", {{9000, idList(CmdSendConfigCards::builtInList(3))}}},
        {"-c28", "Samloc", {{9000, idList(tl28)}}},
        {"-c 11", "Poker", {{9000, idList({0, 12, 4, 16, 8, 1, 13, 5, 17, 9, 31, 32, 33, 34, 35, 36})}}},
        {"-c99", "Lieng", {{9000, idList({})}}},
        {"-c1", "Lieng", {{9000, idList({1, 1, 1, 1, 1, 2, 1, 1, 3, 4711})}}},
        {"-c", "Binh", {}},
        {"-cx", "Binh", {}},
        {"-c-1", "Binh", {}},
        {"-pc 1,2,3",
         "Poker",
         {{3033,
           [&] {
               // The leading two-byte number tells the two commands apart: 1 for "-pc", 0 for
               // "-pl".
               auto b = be({{2, 1}});
               b.insert(b.end(), threeCards.begin(), threeCards.end());
               return b;
           }()}}},
        {"-pl 4,5,",
         "Poker",
         {{3033,
           [&] {
               auto b = be({{2, 0}});
               // A comma at the end adds a final 0 to the list, whereas an empty place in the
               // middle, as in "1,,2", refuses the whole line.
               const auto ids = idList({4, 5, 0});
               b.insert(b.end(), ids.begin(), ids.end());
               return b;
           }()}}},
        {"-pc", "Poker", {}},
        {"-pc ", "Poker", {}},
        {"-pc 1,x", "Poker", {}},
        {"-pc 1,,2", "Poker", {}},
        {"-px 1,2", "Poker", {}},
        {"-hello", "Poker", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " at " + row.game);
        // Packets of the previous row would otherwise count against this one.
        sent.clear();
        SocketEV::getInstance()->setGameId(row.game);
        // The return value must agree with the traffic: true exactly when the row expects a
        // packet.
        EXPECT_EQ(CheatEngine::sendCode(row.line), !row.sent.empty());
        EXPECT_EQ(sent, row.sent);
    }
}

TEST(CheatDecks, LayoutsHoldValidDistinctIdsOfTheirLengths) {
    struct Row {
        const char* deck;
        int layout;
        size_t length;
        // First ids of the layout, as many as are worth pinning; an empty list leaves only the
        // length and the general rules to check.
        std::vector<int> begins;
    };
    const std::vector<Row> rows = {
        {"TL", 1, 52, {0, 4, 5, 8, 9, 12, 13, 16, 17, 19, 22, 21, 45}},
        {"TL", 14, 51, {}},
        {"TL", 17, 26, {}},
        {"TL", 27, 39, {}},
        {"TL", 28, 13, {5, 6, 7, 8, 19, 34, 25, 13, 36, 42, 0, 20, 49}},
        {"TL", 30, 0, {}},
        {"MB", 1, 13, {1, 5, 9, 13}},
        {"MB", 2, 52, {0, 1, 2, 3}},
        {"MB", 3, 52, {46, 27, 24, 39, 23, 31, 29, 30, 16, 12, 8, 4, 0}},
        {"MB", 20, 26, {3, 16, 11, 15, 19, 23, 27, 31}},
        {"MB", 31, 26, {}},
        {"MB", 32, 0, {}},
        {"BC", 1, 26, {3, 10, 22, 33, 34, 35, 42, 41}},
        {"BC", 4, 6, {2, 3, 1, 34, 35, 32}},
        {"BC", 18, 12, {}},
        {"BC", 22, 8, {}},
        {"BC", 6, 0, {}},
        {"TLbuiltin", 0, 28, {0, 1, 27, 4, 3, 29, 8, 5, 31}},
        {"TLbuiltin", 14, 36, {}},
        {"TLbuiltin", 16, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.deck) + " " + std::to_string(row.layout));
        std::vector<int> ids;
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (row.deck == std::string("TL")) {
            TLMNConfigCard d;
            d.getConfigcards(row.layout);
            ids = d;
        } else if (row.deck == std::string("MB")) {
            MBConfigCards d;
            d.getConfigCards(row.layout);
            ids = d;
        } else if (row.deck == std::string("BC")) {
            BaCayConfigCards d;
            d.getConfigCards(row.layout);
            ids = d;
        } else {
            ids = CmdSendConfigCards::builtInList(row.layout);
        }
        // Has to come before std::equal, which reads as many ids as the row lists without looking
        // at where ids ends.
        ASSERT_EQ(ids.size(), row.length);
        EXPECT_TRUE(std::equal(row.begins.begin(), row.begins.end(), ids.begin()));
        std::vector<bool> seen(52, false);
        for (int id : ids) {
            // The range is asserted first because the id is used as an index into the 52 flags
            // below.
            ASSERT_TRUE(id >= 0 && id < 52) << id;
            EXPECT_FALSE(seen[size_t(id)]) << id;
            seen[size_t(id)] = true;
        }
    }
    // Two layout numbers that must give the same deck.
    TLMNConfigCard a, b;
    a.getConfigcards(17);
    b.getConfigcards(19);
    EXPECT_EQ(std::vector<int>(a), std::vector<int>(b));
}

}  // namespace
