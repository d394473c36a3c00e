#include "games/tlmn/TLMNCmdRViewInfo.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRViewInfo::readData() {
    parseHeader();
    if (!roomread::readShortBoolList(buffer, playing)) return false;
    if (!roomread::readShortIntList(buffer, cardsInHand)) return false;
    if (!roomread::readShortIntList(buffer, ranks)) return false;
    if (!roomread::readShortIntList(buffer, lastCards)) return false;
    return !readFailed();
}
