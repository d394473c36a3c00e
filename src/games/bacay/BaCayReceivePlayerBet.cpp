/*
 * Reads the bet before the chair; swapping the two would misread both.
 */
#include "games/bacay/BaCayReceivePlayerBet.h"

bool BaCayReceivePlayerBet::readData() {
    parseHeader();
    bet = buffer.getLong();
    chair = buffer.getByte();
    return !readFailed();
}
