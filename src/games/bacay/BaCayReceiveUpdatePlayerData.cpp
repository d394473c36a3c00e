/*
 * Reads the chair and then its gold, in body order.
 */
#include "games/bacay/BaCayReceiveUpdatePlayerData.h"

bool BaCayReceiveUpdatePlayerData::readData() {
    parseHeader();
    chair = buffer.getByte();
    gold = buffer.getLong();
    return !readFailed();
}
