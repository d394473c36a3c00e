#include "games/tlmn/TLMNCmdRReconnect.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRReconnect::readData() {
    parseHeader();
    bet = buffer.getLong();
    tableIndex = buffer.getInt();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!roomread::readPlayerList(buffer, players)) return false;
    if (!roomread::readShortBoolList(buffer, passed)) return false;
    if (!roomread::readShortByteList(buffer, cardsInHand)) return false;
    if (!roomread::readShortByteList(buffer, myCards)) return false;
    if (!roomread::readShortByteList(buffer, lastCards)) return false;
    turnChair = buffer.getByte();
    turnSeconds = buffer.getByte();
    myChair = buffer.getByte();
    roomByte = buffer.getByte();
    buffer.getByte();
    winLoseFlag = buffer.getByte();
    return !readFailed();
}
