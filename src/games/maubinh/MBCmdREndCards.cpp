#include "games/maubinh/MBCmdREndCards.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdREndCards::readData() {
    parseHeader();
    if (!mbread::readCards(buffer, cards)) return false;
    // The cards fill the slots in order: a partial hand has no slot order.
    if (cards.size() != static_cast<size_t>(MauBinhTable::kHandCards)) return false;
    unusedByte = buffer.getByte();
    chair = buffer.getByte();
    handKind = buffer.getByte();
    return !readFailed();
}
