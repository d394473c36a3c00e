/*
 * Reads the whole id list before filtering it, so 5, 100, 7 gives the hand 5, 7 in the order sent.
 */
#include "games/chan/CmdReceiveChanNotifyUpdateMyCard.h"

#include "games/chan/rules/ChanCardRules.h"
#include "games/table/RoomPacketReads.h"

bool CmdReceiveChanNotifyUpdateMyCard::readData() {
    parseHeader();
    std::vector<int> ids;
    if (!roomread::readShortByteList(buffer, ids)) return false;
    buffer.getByte();
    cards.clear();
    for (int id : ids)
        if (ChanCardRules::isCard(id)) cards.push_back(id);
    return !readFailed();
}
