/*
 * Reads the jackpot from where the Bau Cua reader stops.
 */
#include "games/bacaynguhanh/CmdRTableInfo.h"

namespace bcnh {

bool CmdRTableInfo::readData() {
    if (!BauCuaReceiveNotiUpdateTableInfo::readData()) return false;
    jackpot = buffer.getLong();
    return !readFailed();
}

}  // namespace bcnh
