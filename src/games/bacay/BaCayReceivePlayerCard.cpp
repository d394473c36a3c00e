/*
 * Reads the hand, then the seconds; a refused hand ends the read before the seconds.
 */
#include "games/bacay/BaCayReceivePlayerCard.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceivePlayerCard::readData() {
    parseHeader();
    if (!bacayread::readHand(buffer, cards)) return false;
    seconds = buffer.getInt();
    return !readFailed();
}
