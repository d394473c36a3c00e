/*
 * Reads the seat, then its hand; a refused hand fails the packet whatever bytes remain.
 */
#include "games/bacay/BaCayReceivePlayerShowCard.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceivePlayerShowCard::readData() {
    parseHeader();
    chair = buffer.getByte();
    if (!bacayread::readHand(buffer, cards)) return false;
    return !readFailed();
}
