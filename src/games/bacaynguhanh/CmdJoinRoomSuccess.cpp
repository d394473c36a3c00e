/*
 * Reads the shared room fields, then this game's own, in wire order. The first list that fails
 * ends the read, leaving the later fields at their defaults.
 */
#include "games/bacaynguhanh/CmdJoinRoomSuccess.h"

#include "games/bacaynguhanh/BCNHPacketReads.h"

namespace bcnh {

bool CmdJoinRoomSuccess::readData() {
    if (!readRoomFields()) return false;
    jackpot = buffer.getLong();
    if (!bcnhread::readCards(buffer, cards) || !bcnhread::readScores(buffer, scores) ||
        !bcnhread::readHistories(buffer, histories))
        return false;
    jackpotDoor = buffer.getShort();
    return !readFailed();
}

}  // namespace bcnh
