/*
 * Decodes one newly seated player. Unlike the join list, this record starts with the user id and
 * carries its own chair.
 */
#include "games/table/CmdReceiveNewUserJoin.h"

bool CmdReceiveNewUserJoin::readData() {
    parseHeader();
    // Starts from a blank record so no field survives from an earlier read.
    player = st_PlayerFull();
    player.userId = buffer.getInt();
    player.avatarUrl = buffer.getString();
    player.displayName = buffer.getString();
    player.gold = buffer.getLong();
    player.totalGold = buffer.getLong();
    player.serverValueA = buffer.getInt();
    player.serverValueB = buffer.getInt();
    player.chair = buffer.getByte();
    player.avatarId = buffer.getInt();
    player.avatarIdCopy = player.avatarId;
    player.serverString = buffer.getString();
    trailing = buffer.getByte();
    return !readFailed();
}
