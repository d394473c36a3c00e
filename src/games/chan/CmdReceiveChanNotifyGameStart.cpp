/*
 * The flag list is read only to reach the two bytes behind it, and is then dropped.
 */
#include "games/chan/CmdReceiveChanNotifyGameStart.h"

#include <vector>

#include "games/table/RoomPacketReads.h"

bool CmdReceiveChanNotifyGameStart::readData() {
    parseHeader();
    std::vector<int> flags;
    if (!roomread::readShortByteList(buffer, flags)) return false;
    firstPileChair = buffer.getByte();
    seconds = buffer.getByte();
    return !readFailed();
}
