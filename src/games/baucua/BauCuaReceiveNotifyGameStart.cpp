/*
 * Reads the round number, the betting seconds and then the chip values.
 */
#include "games/baucua/BauCuaReceiveNotifyGameStart.h"

#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveNotifyGameStart::readData() {
    parseHeader();
    session = buffer.getInt();
    seconds = buffer.getInt();
    return baucuaread::readChips(buffer, chips) && !readFailed();
}
