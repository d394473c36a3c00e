/*
 * Turns codes typed in the chat and presses on the money panel into packets for the game server.
 * sendCode picks a branch by prefix, parses what follows, then calls the sender for money, a card
 * layout or Poker cards, which fills a packet and passes it to SocketSend. Parsing finishes before
 * a packet is built, so a malformed code sends nothing. The game id held by the socket singleton
 * is read at the time of sending and decides the packet body or the deck used.
 */
#include "ui/CheatEngine.h"

#include <cstdlib>
#include <limits>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "ui/BaCayConfigCards.h"
#include "ui/CmdSendCheatMoney.h"
#include "ui/CmdSendConfigCards.h"
#include "ui/CmdSendPokerConfigCards.h"
#include "ui/LiengConfigCard.h"
#include "ui/MBConfigCards.h"
#include "ui/SocketSend.h"
#include "ui/TLMNConfigCard.h"

namespace {

std::string gameId() {
    return SocketEV::getInstance()->getGameId();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Writes the body before packing. A packet type whose putData already packs would be packed twice
// here.
template <class Packet>
void sendPacket(Packet& packet) {
    packet.putData();
    packet.pack();
    SocketSend::send(packet);
}

// The text after a prefix and its one separator; false when the code ends there, or when the
// separator is part of the number (so "-gold500" is not read as 00).
bool afterSeparator(const std::string& text, size_t prefix, std::string& rest) {
    // With prefix 5, "-gold" and "-gold " both stop here, while "-gold 5" leaves "5".
    if (text.size() <= prefix + 1) return false;
    const char separator = text[prefix];
    // Refusing a sign here makes "-gold-500" fail instead of being read as plus 500; "-gold -500"
    // is the accepted form.
    if (isDigit(separator) || separator == '-' || separator == '+') return false;
    rest = text.substr(prefix + 1);
    return true;
}

}  // namespace

// Writes value only on success, so a caller's default survives a failure.
bool CheatEngine::readNumber(const std::string& text, bool signedValue, int64_t& value) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (signedValue && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t digits = i;
    uint64_t n = 0;
    // The negative range reaches one further than the positive, so its magnitude limit is 2^63.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const unsigned d = unsigned(text[i] - '0');
        // Tests before multiplying so that n cannot pass the limit. For a positive value with n at
        // 922337203685477580, a next digit 7 fits exactly and an 8 is refused.
        if (n > (limit - d) / 10) return false;
        n = n * 10 + d;
    }
    // Rejects empty text, a lone sign and a sign followed by a blank, as in "- 5".
    if (i == digits) return false;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) return false;
    // 2^63 has no positive int64 form to negate, so the minimum is returned directly.
    value = negative ? (n == limit ? std::numeric_limits<int64_t>::min() : -int64_t(n)) : int64_t(n);
    return true;
}

std::vector<int> CheatEngine::split(const std::string& text, const std::string& separator) {
    std::vector<int> values;
    // An empty separator would be found at start each time and the loop would not advance.
    if (separator.empty()) {
        values.push_back(std::atoi(text.c_str()));
        return values;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            if (start < text.size()) values.push_back(std::atoi(text.substr(start).c_str()));
            break;
        }
        values.push_back(std::atoi(text.substr(start, at - start).c_str()));
        start = at + separator.size();
        if (start == text.size()) {
            values.push_back(0);
            break;
        }
    }
    return values;
}

bool CheatEngine::readIds(const std::string& text, std::vector<int>& ids) {
    ids.clear();
    if (text.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(',', start);
        const std::string piece =
            text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        int64_t id = 0;
        // An empty piece inside the list fails, so "4,,7" is refused though "4," gives 4 and 0.
        // Ids read before the failure stay in the vector, so use it only on true.
        if (!readNumber(piece, false, id) || id > std::numeric_limits<int32_t>::max()) return false;
        ids.push_back(static_cast<int>(id));
        if (at == std::string::npos) return true;
        start = at + 1;
        // A list that ends with its separator takes a final 0.
        if (start == text.size()) {
            ids.push_back(0);
            return true;
        }
    }
}

void CheatEngine::cheatMoney(int64_t n) {
    // This game's body is a long and an int, not the three longs of CmdSendCheatMoney, so it is
    // written by hand.
    if (gameId() == "Binh") {
        CPacket packet(1000);
        packet.commandId = CommandIds::kCheatMoney;
        packet.buffer.putLong(n);
        packet.buffer.putInt(0);
        packet.pack();
        SocketSend::send(packet);
        return;
    }
    CmdSendCheatMoney packet(n, 0);
    sendPacket(packet);
}

void CheatEngine::cheatLevel(int64_t n) {
    CmdSendCheatMoney packet(0, n);
    sendPacket(packet);
}

// sendCode tests the same game names; a game added only here would still get the built-in list
// from cheatCardTL when the code is typed.
void CheatEngine::cheatCard(int n) {
    const std::string game = gameId();
    std::vector<int> ids;
    if (game == "Binh") {
        MBConfigCards deck;
        deck.getConfigCards(n);
        ids = deck;
    } else if (game == "TienLenDL" || game == "Samloc") {
        TLMNConfigCard deck;
        deck.getConfigcards(n);
        ids = deck;
    } else if (game == "BaCay") {
        BaCayConfigCards deck;
        deck.getConfigCards(n);
        ids = deck;
    } else if (game == "Lieng") {
        LiengConfigCard deck;
        deck.getConfigCards(n);
        ids = deck;
    } else {
        return;
    }
    CmdSendConfigCards packet(std::move(ids));
    sendPacket(packet);
}

void CheatEngine::cheatCardTL(int n) {
    CmdSendConfigCards packet;
    // An n above 15 gives an empty list, yet the packet still goes out with count 0.
    packet.setCards(n);
    sendPacket(packet);
}

bool CheatEngine::cheatPoker(const std::string& text) {
    int flag = 0;
    if (text.compare(0, 3, "-pc") == 0)
        flag = 1;
    else if (text.compare(0, 3, "-pl") == 0)
        flag = 0;
    else
        return false;
    std::string rest;
    std::vector<int> ids;
    if (!afterSeparator(text, 3, rest) || !readIds(rest, ids)) return false;
    CmdSendPokerConfigCards packet(flag, std::move(ids));
    sendPacket(packet);
    return true;
}

void CheatEngine::refreshScore() {
    CPacket packet(1000);
    packet.commandId = CommandIds::kUserScore;
    packet.pack();
    SocketSend::send(packet);
}

bool CheatEngine::sendCode(const std::string& text) {
    bool sent = false;
    std::string rest;
    if (text.compare(0, 5, "-gold") == 0) {
        int64_t n = 0;
        if (afterSeparator(text, 5, rest) && readNumber(rest, true, n)) {
            cheatMoney(n);
            sent = true;
        }
    }
    if (text.compare(0, 2, "-c") == 0) {
        int64_t n = 0;
        // The layout number follows the prefix directly ("-c3"); blanks before it are allowed.
        if (text.size() > 2 && readNumber(text.substr(2), false, n) &&
            n <= std::numeric_limits<int32_t>::max()) {
            const std::string game = gameId();
            if (game == "Binh" || game == "TienLenDL" || game == "Samloc" || game == "BaCay" ||
                game == "Lieng")
                cheatCard(static_cast<int>(n));
            else
                cheatCardTL(static_cast<int>(n));
            sent = true;
        }
    }
    // cheatPoker stands first so that short-circuiting cannot skip it.
    if (text.compare(0, 2, "-p") == 0) sent = cheatPoker(text) || sent;
    if (!sent) ENG_LOGD("CheatEngine: code not taken");
    return sent;
}
