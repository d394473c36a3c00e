/*
 * The constructor sets the command and controller; putData then writes amount before action.
 */
#include "com/security/network/CmdSendCashAction.h"

CmdSendCashAction::CmdSendCashAction(int32_t amt, int32_t act) : CPacket(1000), amount(amt), action(act) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendCashAction::putData() {
    buffer.putInt(amount);
    buffer.putInt(action);
}
