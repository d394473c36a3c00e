/*
 * Reads the chair first and the pot after it, in body order.
 */
#include "games/bacay/BaCayReceivePlayerJoinChicken.h"

bool BaCayReceivePlayerJoinChicken::readData() {
    parseHeader();
    chair = buffer.getByte();
    chickenPot = buffer.getLong();
    return !readFailed();
}
