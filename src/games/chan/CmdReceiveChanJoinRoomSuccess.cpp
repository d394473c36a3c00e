/*
 * Lets the shared join parse the body, then converts each of its players into a Chan record.
 */
#include "games/chan/CmdReceiveChanJoinRoomSuccess.h"

bool CmdReceiveChanJoinRoomSuccess::readData() {
    // Cleared first, so a failed read leaves no old records.
    records.clear();
    if (!CmdReceiveJoinRoomSuccess::readData()) return false;
    records.reserve(players.size());
    for (const st_PlayerFull& p : players) records.push_back(st_PlayerChan::fromShared(p));
    return true;
}
