/*
 * Builds a bet packet: the constructor sets the ids, putData writes the body and packs it.
 */
#include "games/baucua/BauCuaSendBet.h"

#include "games/baucua/BauCuaCommandIds.h"

BauCuaSendBet::BauCuaSendBet(int32_t d, int32_t v) : CPacket(1000), door(d), chipValue(v) {
    commandId = BauCuaCommandIds::kBet;
    controllerId = 1;
}

void BauCuaSendBet::putData() {
    buffer.putInt(door);
    buffer.putInt(chipValue);
    pack();
}
