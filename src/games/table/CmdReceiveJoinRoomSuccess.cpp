#include "games/table/CmdReceiveJoinRoomSuccess.h"

#include <algorithm>

#include "games/table/RoomPacketReads.h"

bool CmdReceiveJoinRoomSuccess::readData() {
    parseHeader();
    myChair = buffer.getByte();
    roomByte = buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    roomBet = buffer.getLong();
    ownerChair = buffer.getByte();
    roomInt = buffer.getInt();
    tableIndex = buffer.getInt();
    roomByte2 = buffer.getByte();
    if (!roomread::readShortByteList(buffer, statuses)) return false;

    if (!roomread::readPlayerList(buffer, players)) return false;
    ownerUserId = buffer.getInt();
    flag = buffer.getBool();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, trailingBytes)) return false;
    return !readFailed();
}

int CmdReceiveJoinRoomSuccess::chairCount() const {
    return static_cast<int>(std::min(statuses.size(), players.size()));
}
