/*
 * Unpacks the game state in wire order, checking each count before its list is read. The packet
 * keeps one read position, so the fields cannot be reordered or skipped. Once the three dice
 * histories are in, derive computes the sums and the newest dice from them. On false the fields
 * may be only partly filled.
 */
#include "minigames/taixiu/TX_ReceiveGameInfo.h"

#include <algorithm>

#include "com/security/network/CmdReadHelpers.h"

bool TX_ReceiveGameInfo::readData() {
    parseHeader();
    info.clear();
    info.gameNumber = buffer.getInt();
    turnType = buffer.getInt();

    int n = buffer.getShort();
    if (readFailed() || !cmdread::countFits(buffer, n, 4)) return false;
    for (int i = 0; i < n; ++i) info.bettorCounts.push_back(buffer.getInt());

    n = buffer.getShort();
    if (readFailed() || !cmdread::countFits(buffer, n, 8)) return false;
    for (int i = 0; i < n; ++i) info.sideTotals.push_back(buffer.getLong());

    if (!cmdread::readByteList(buffer, info.results)) return false;
    info.seconds = buffer.getInt();

    n = buffer.getShort();
    if (readFailed() || !cmdread::countFits(buffer, n, 4)) return false;
    for (int i = 0; i < n; ++i) info.ownBets.push_back(buffer.getInt());

    // The dice of the current game carry a 32-bit count.
    int32_t diceCount = buffer.getInt();
    if (readFailed() || !cmdread::readBytes(buffer, diceCount, dice)) return false;

    hasGold = buffer.getBool();
    // The gold is on the wire only when the flag is set; reading it regardless would shift every
    // later field by eight bytes.
    gold = hasGold ? buffer.getLong() : 0;
    balanced = buffer.getBool();
    if (readFailed()) return false;

    if (!cmdread::readByteList(buffer, info.dice1History)) return false;
    if (!cmdread::readByteList(buffer, info.dice2History)) return false;
    if (!cmdread::readByteList(buffer, info.dice3History)) return false;
    derive();
    return true;
}

void TX_ReceiveGameInfo::derive() {
    // Lists of different lengths are summed over the part all three have, so nothing is read
    // past the shorter ones.
    const size_t n = std::min({info.dice1History.size(), info.dice2History.size(), info.dice3History.size()});
    info.sums.clear();
    info.lastDice.clear();
    // Entry i of the three lists is one game: dice 3, 5 and 6 give 14. Three real dice reach 18 at
    // most, which fits int8_t.
    for (size_t i = 0; i < n; ++i)
        info.sums.push_back(
            static_cast<int8_t>(info.dice1History[i] + info.dice2History[i] + info.dice3History[i]));
    // With no common game lastDice stays empty; otherwise it holds three values from the same
    // game.
    if (n > 0) {
        info.lastDice.push_back(info.dice1History[n - 1]);
        info.lastDice.push_back(info.dice2History[n - 1]);
        info.lastDice.push_back(info.dice3History[n - 1]);
    }
}
