/*
 * Writes receiver, then amount; both are ints, so a swapped order would still compile.
 */
#include "com/security/network/CmdSendTranferGold.h"

CmdSendTranferGold::CmdSendTranferGold(int32_t r, int32_t a) : CPacket(1000), receiver(r), amount(a) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendTranferGold::putData() {
    buffer.putInt(receiver);
    buffer.putInt(amount);
}
