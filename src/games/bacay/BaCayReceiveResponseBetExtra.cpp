/*
 * Reads an answer whose length depends on whether the seat accepted.
 */
#include "games/bacay/BaCayReceiveResponseBetExtra.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceiveResponseBetExtra::readData() {
    parseHeader();
    chair = buffer.getByte();
    accepted = buffer.getBool();
    level = 0;
    // A level byte other than 1 counts as 0.
    if (accepted) level = buffer.getByte() == 1 ? 1 : 0;
    return !readFailed();
}
