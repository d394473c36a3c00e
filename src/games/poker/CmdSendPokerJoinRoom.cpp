/*
 * Builds the join request; set the fields before putData, which writes them in order and packs
 * last.
 */
#include "games/poker/CmdSendPokerJoinRoom.h"

#include "games/poker/PokerCommandIds.h"

CmdSendPokerJoinRoom::CmdSendPokerJoinRoom() : CPacket(1000) {
    commandId = PokerCommandIds::kJoinTable;
    controllerId = 1;
}

void CmdSendPokerJoinRoom::putData() {
    buffer.putByte(betIndex);
    buffer.putInt(buyIn);
    buffer.putByte(autoTopUp ? 1 : 0);
    pack();
}
