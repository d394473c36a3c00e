/*
 * Converts the player parsed by the shared packet, only after that read succeeded.
 */
#include "games/chan/CmdReceiveChanNewUserJoin.h"

bool CmdReceiveChanNewUserJoin::readData() {
    if (!CmdReceiveNewUserJoin::readData()) return false;
    record = st_PlayerChan::fromShared(player);
    chair = player.chair;
    return true;
}
