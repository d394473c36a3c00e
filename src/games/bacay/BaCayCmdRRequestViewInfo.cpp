/*
 * Reads a table view whose flag byte decides whether the flag list and decks are present; the pot,
 * seconds and stage follow either way.
 */
#include "games/bacay/BaCayCmdRRequestViewInfo.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayCmdRRequestViewInfo::readData() {
    parseHeader();
    flag = buffer.getByte();
    // Cleared so that other flags leave both lists empty.
    unusedFlags.clear();
    decks.clear();
    if (flag == 1) {
        std::vector<int> bytes;
        if (!roomread::readShortByteList(buffer, bytes)) return false;
        for (int v : bytes) unusedFlags.push_back(v != 0);
        if (!bacayread::readDecks(buffer, decks)) return false;
    }
    chickenPot = buffer.getInt();
    secondsLeft = buffer.getInt();
    stage = buffer.getByte();
    return !readFailed();
}
