/*
 * Reads the running hand in an order of its own: the decks and results come before the time, stage
 * and option, unlike in the reconnect packet.
 */
#include "games/daudit/DauDitCmdRRequestViewInfo.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitCmdRRequestViewInfo::readData() {
    parseHeader();
    answer = buffer.getByte();
    std::vector<int> flags;
    if (!roomread::readShortByteList(buffer, flags)) return false;
    // The list reader fills ints, hence the copy into bools.
    unusedFlags.assign(flags.begin(), flags.end());
    if (!dauditread::readDecks(buffer, decks)) return false;
    hasResults = buffer.getBool();
    if (hasResults && !dauditread::readResults(buffer, decks.size(), results)) return false;
    secondsLeft = buffer.getInt();
    stage = buffer.getByte();
    option = buffer.getShort();
    bankerChair = buffer.getByte();
    optionChosen = buffer.getBool();
    pot = buffer.getLong();
    return !readFailed();
}
