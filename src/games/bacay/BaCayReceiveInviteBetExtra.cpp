/*
 * Reads the four-byte level before the one-byte chair; the order matters.
 */
#include "games/bacay/BaCayReceiveInviteBetExtra.h"

bool BaCayReceiveInviteBetExtra::readData() {
    parseHeader();
    level = buffer.getInt();
    chair = buffer.getByte();
    return !readFailed();
}
