/*
 * Checks the lobby packet classes on raw bytes, with neither a socket nor a dispatcher. Incoming
 * bodies are put together field by field with `Body`, and `readData` has to succeed before the
 * fields mean anything. The table tests cover short bodies and impossible counts for many classes
 * at once, and the later ones check field values. For outgoing packets the order is reversed:
 * `putData` fills the payload, then the factory adds the header, and the whole frame is compared
 * byte for byte.
 */
#include <gtest/gtest.h>

#include "BodyBuilder.h"
#include "com/security/network/CmdRLobbyHistoryChat.h"
#include "com/security/network/CmdReceiveCashAction.h"
#include "com/security/network/CmdReceiveChangeAward.h"
#include "com/security/network/CmdReceiveChatAll.h"
#include "com/security/network/CmdReceiveDailyGiftSuccess.h"
#include "com/security/network/CmdReceiveGameConfig.h"
#include "com/security/network/CmdReceiveGetBetConfig.h"
#include "com/security/network/CmdReceiveGetPlayerInfo.h"
#include "com/security/network/CmdReceiveGiftCode.h"
#include "com/security/network/CmdReceiveNotifiText.h"
#include "com/security/network/CmdReceivePayCard.h"
#include "com/security/network/CmdReceivePingPong.h"
#include "com/security/network/CmdReceiveTranferGold.h"
#include "com/security/network/CmdReceiveUpdateGoldFromMiniGame.h"
#include "com/security/network/CmdReceiveUpdateTopUser.h"
#include "com/security/network/CmdReceiveUpdateUserScore.h"
#include "com/security/network/CmdSendChatAll.h"
#include "com/security/network/CmdSendGetPlayerInfo.h"
#include "com/security/network/CmdSendLogin.h"
#include "com/security/network/CmdSendPingPong.h"
#include "com/security/network/PacketFactory.h"

namespace disptest {
namespace {

// A reader that kept just 32 bits would give 705032704 (5000000000 - 4294967296), so the
// comparisons catch a narrowed field.
constexpr int64_t kBig = 5000000000LL;  // past 32 bits

// Shared by the truncation test and the field test. The wins (9) and losses (4) come last, so a
// wrong width in any field before them shifts their values, even where that field is not checked
// itself. The name takes more bytes than characters in UTF-8, so a length counted in characters
// would misplace the gold that follows.
std::vector<char> playerInfo() {
    return Body(1001)
        .byte(1)
        .byte(2)
        .byte(3)
        .str("http://a/1.png")
        .intv(77)
        .str("Ngọc")
        .longv(kBig)
        .longv(12)
        .longv(34)
        .intv(0)
        .intv(0)
        .str("x")
        .byte(0)
        .intv(0)
        .intv(9)
        .intv(4);
}

// One notice with two text elements and one extra colour. The values probe narrowing: the id has a
// bit set above the low 32, and 300 does not fit in a colour byte.
std::vector<char> notice() {
    return Body(8726)
        .shortv(1)
        .longv(0x100000007LL)
        .intv(30)
        .str("%s won %s")
        .shortv(2)
        .str("An")
        .str("1M")
        .shortv(0)
        .intv(255)
        .intv(254)
        .intv(300)
        .shortv(1)
        .shortv(0)
        .intv(1)
        .intv(2)
        .intv(3);
}

// The body has to be exactly as long as its class needs. With a spare byte at the end, the cut
// that removes it would still parse and be reported as accepted.
struct CutCase {
    const char* name;
    Parse parse;
    std::vector<char> body;
};

// Each receive class accepts its full fixture and refuses every shorter cut of it.
TEST(LobbyPackets, FullBodyParsesAndEveryTruncationIsRefused) {
    const std::vector<CutCase> cases = {
        {"50", parser<CmdReceivePingPong>(), Body(50).str("pong")},
        {"1001", parser<CmdReceiveGetPlayerInfo>(), playerInfo()},
        {"1004", parser<CmdReceiveGameConfig>(), Body(1004).str("{}")},
        {"1006", parser<CmdReceiveUpdateTopUser>(),
         Body(1006).shortv(2).intv(1).str("a").longv(kBig).intv(2).str("b").longv(3)},
        {"1007", parser<CmdReceiveUpdateUserScore>(),
         Body(1007).intv(5).byte(0).longv(kBig).longv(0).longv(0).intv(1).intv(2)},
        {"1015", parser<CmdReceiveGetBetConfig>(), Body(1015).str("{\"bets\":[1]}").str("{}")},
        {"1020", parser<CmdReceiveUpdateGoldFromMiniGame>(), Body(1020).intv(5).byte(0).longv(kBig).intv(0)},
        {"8400", parser<CmdReceiveChatAll>(), Body(8400).str("An").str("hi").intv(3)},
        {"8405", parser<CmdRLobbyHistoryChat>(),
         Body(8405).intv(2).byte(1).intv(10).str("a").str("x").byte(2).intv(11).str("b").str("y")},
        {"8726", parser<CmdReceiveNotifiText>(), notice()},
        {"8888", parser<CmdReceivePayCard>(), Body(8888).intv(0).str("ok").longv(kBig)},
        {"8889", parser<CmdReceiveGiftCode>(), Body(8889).intv(0).str("ok").longv(kBig).longv(0)},
        {"8900", parser<CmdReceiveChangeAward>(), Body(8900).str("ok").longv(kBig)},
        {"8901", parser<CmdReceiveTranferGold>(), Body(8901).intv(0).str("ok").longv(kBig)},
        {"8902", parser<CmdReceiveCashAction>(),
         Body(8902).intv(0).str("ok").intv(500).longv(kBig).longv(kBig + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing the full body first matters: a class that refused everything would pass the
        // truncation check below.
        EXPECT_TRUE(c.parse(c.body));
        EXPECT_EQ(acceptedCuts(c.parse, c.body), std::vector<size_t>{});
    }
}

struct CountCase {
    const char* name;
    Parse parse;
    std::vector<char> body;
};

// A count the rest of the body cannot hold, or a negative one, drops the packet.
TEST(LobbyPackets, OutOfRangeCountsAreRefused) {
    // Each row breaks one count. The first promises two users and carries one; the negative 1006
    // count is refused even though a complete entry follows it. For the 30000 elements, 16 bytes
    // remain, and a string takes at least its two-byte length, so eight empty ones would use them
    // up. The 0x7fffffff row would be ruinous if the count sized an allocation or a loop before
    // being checked against the body.
    const std::vector<CountCase> cases = {
        {"1006 count one past", parser<CmdReceiveUpdateTopUser>(),
         Body(1006).shortv(2).intv(1).str("a").longv(1)},
        {"1006 negative", parser<CmdReceiveUpdateTopUser>(), Body(1006).shortv(-1).intv(1).str("a").longv(1)},
        {"8405 huge", parser<CmdRLobbyHistoryChat>(),
         Body(8405).intv(0x7fffffff).byte(1).intv(1).str("a").str("b")},
        {"8405 negative", parser<CmdRLobbyHistoryChat>(), Body(8405).intv(-5)},
        {"8726 notices", parser<CmdReceiveNotifiText>(), Body(8726).shortv(400)},
        {"8726 elements", parser<CmdReceiveNotifiText>(),
         Body(8726)
             .shortv(1)
             .longv(1)
             .intv(1)
             .str("t")
             .shortv(30000)
             .shortv(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .shortv(0)},
        {"8726 colours", parser<CmdReceiveNotifiText>(),
         Body(8726).shortv(1).longv(1).intv(1).str("t").shortv(0).shortv(0).intv(0).intv(0).intv(0).shortv(
             -2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.parse(c.body));
    }
}

TEST(LobbyPackets, PlayerInfoFieldsInWireOrder) {
    auto body = playerInfo();
    CmdReceiveGetPlayerInfo p(body.data(), static_cast<int>(body.size()));
    // ASSERT, because the fields hold nothing useful when the body was refused.
    ASSERT_TRUE(p.readData());
    EXPECT_EQ(p.commandId, 1001);
    EXPECT_EQ(p.avatarURL, "http://a/1.png");
    EXPECT_EQ(p.userId, 77);
    EXPECT_EQ(p.displayName, "Ngọc");
    EXPECT_EQ(p.gold, kBig);
    EXPECT_EQ(p.coin, 12);
    EXPECT_EQ(p.exp, 34);
    EXPECT_EQ(p.winCount, 9);
    EXPECT_EQ(p.loseCount, 4);
}

TEST(LobbyPackets, DailyGiftIsAByteOnTienLenAndBinhServersElseAnInt) {
    std::vector<char> byteBody = Body(1003).byte(7);
    // 70000 does not fit in 16 bits, so this value passes only if all four bytes are read.
    std::vector<char> intBody = Body(1003).intv(70000);
    // The last constructor argument picks the width: true reads one byte, false reads four.
    // Nothing in the body tells the two forms apart, so the caller has to know which server it is
    // talking to.
    CmdReceiveDailyGiftSuccess asByte(byteBody.data(), static_cast<int>(byteBody.size()), true);
    ASSERT_TRUE(asByte.readData());
    EXPECT_EQ(asByte.value, 7);
    CmdReceiveDailyGiftSuccess asInt(intBody.data(), static_cast<int>(intBody.size()), false);
    ASSERT_TRUE(asInt.readData());
    EXPECT_EQ(asInt.value, 70000);
    // Four bytes where one is due are read past; one where four are due is short.
    CmdReceiveDailyGiftSuccess shortInt(byteBody.data(), static_cast<int>(byteBody.size()), false);
    EXPECT_FALSE(shortInt.readData());
}

TEST(LobbyPackets, TopUsersAreRankedByPosition) {
    std::vector<char> body = Body(1006).shortv(2).intv(1).str("a").longv(kBig).intv(2).str("b").longv(3);
    CmdReceiveUpdateTopUser p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    // ASSERT on the size, since the lines below index into the list.
    ASSERT_EQ(p.ranks.size(), 2u);
    EXPECT_EQ(p.ranks[0].rank, 1);
    EXPECT_EQ(p.ranks[0].gold, kBig);
    EXPECT_EQ(p.ranks[1].rank, 2);
    EXPECT_EQ(p.ranks[1].name, "b");
}

TEST(LobbyPackets, LobbyHistoryEntries) {
    std::vector<char> body =
        Body(8405).intv(2).byte(1).intv(10).str("a").str("x").byte(2).intv(11).str("b").str("y");
    CmdRLobbyHistoryChat p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.items.size(), 2u);
    // The second entry is the one checked because it starts where the first ends: a wrong width or
    // a skipped string in the first would garble it.
    EXPECT_EQ(p.items[1].chair, 2);
    EXPECT_EQ(p.items[1].userId, 11);
    EXPECT_EQ(p.items[1].name, "b");
    EXPECT_EQ(p.items[1].text, "y");

    // A count of zero is a valid, empty history, unlike the negative count refused above.
    std::vector<char> empty = Body(8405).intv(0);
    CmdRLobbyHistoryChat none(empty.data(), static_cast<int>(empty.size()));
    ASSERT_TRUE(none.readData());
    EXPECT_TRUE(none.items.empty());
}

TEST(LobbyPackets, NoticeFields) {
    auto body = notice();
    CmdReceiveNotifiText p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    ASSERT_EQ(p.messages.size(), 1u);
    const auto& m = p.messages[0];
    EXPECT_EQ(m.id, 7);  // the long id kept as 32 bits
    EXPECT_EQ(m.time, 30);
    EXPECT_EQ(m.formatText, "%s won %s");
    EXPECT_EQ(m.elements, (std::vector<std::string>{"An", "1M"}));
    EXPECT_EQ(m.normalColor.r, 255);
    EXPECT_EQ(m.normalColor.g, 254);
    // 300 is cut to its low eight bits, which gives 44.
    EXPECT_EQ(m.normalColor.b, 300 & 0xFF);
    ASSERT_EQ(m.colors.size(), 1u);
    EXPECT_EQ(m.colors[0].b, 3);
}

TEST(LobbyPackets, CashActionFields) {
    // A status of 1 with a message is still a well-formed packet: `readData` reports whether the
    // bytes parsed, not whether the cash action succeeded. The two balances differ by one, so
    // reading them in swapped order would show.
    std::vector<char> body =
        Body(8902, 0).intv(1).str("Số dư không đủ").intv(500).longv(kBig).longv(kBig + 1);
    CmdReceiveCashAction p(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(p.readData());
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.message, "Số dư không đủ");
    EXPECT_EQ(p.amount, 500);
    EXPECT_EQ(p.gold, kBig);
    EXPECT_EQ(p.safeGold, kBig + 1);
}

// Expects `putData` to have been called already; here it just packs what the packet holds.
std::vector<char> frameOf(CPacket& p) {
    return PacketFactory::packPacket(p);
}

// The client's frames: flags 0x90, 16-bit length, controller, command, payload.
TEST(LobbyPackets, SentFrames) {
    CmdSendLogin login("tok");
    login.putData();
    // The length counts what follows it: controller 1, command 2, string length 2 and text 3 make
    // 8. Numbers go high byte first.
    EXPECT_EQ(frameOf(login), (std::vector<char>{'\x90', 0, 8, 1, 0, 1, 0, 3, 't', 'o', 'k'}));

    CmdSendGetPlayerInfo info("", 1);
    info.putData();
    // Command 1001 is 0x03E9, and the payload is an empty string (two zero bytes) followed by a
    // four-byte 1, so the length is 1 + 2 + 2 + 4 = 9. Bytes above 0x7F are written as character
    // literals because a plain 0xe9 would be a narrowing error in the braces where char is signed.
    EXPECT_EQ(frameOf(info), (std::vector<char>{'\x90', 0, 9, 1, 0x03, '\xe9', 0, 0, 0, 0, 0, 1}));

    CmdSendChatAll chat("hi");
    chat.putData();
    // Command 8400 is 0x20D0, and the length is 1 + 2 + 2 + 2 = 7.
    EXPECT_EQ(frameOf(chat), (std::vector<char>{'\x90', 0, 7, 1, 0x20, '\xd0', 0, 2, 'h', 'i'}));

    // The keep-alive ping goes out on controller 0.
    CmdSendPingPong ping(" ");
    ping.putData();
    EXPECT_EQ(frameOf(ping), (std::vector<char>{'\x90', 0, 6, 0, 0, 0x32, 0, 1, ' '}));
}

}  // namespace
}  // namespace disptest
