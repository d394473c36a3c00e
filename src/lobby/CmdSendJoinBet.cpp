/*
 * The constructor sets the command id, and putData writes the level as the single byte of the
 * body.
 */
#include "lobby/CmdSendJoinBet.h"

#include "com/security/network/CommandIds.h"

CmdSendJoinBet::CmdSendJoinBet(int index) : CPacket(16), betIndex(index) {
    commandId = static_cast<int16_t>(CommandIds::kJoinByBet);
}

void CmdSendJoinBet::putData() {
    buffer.putByte(betIndex);
}
