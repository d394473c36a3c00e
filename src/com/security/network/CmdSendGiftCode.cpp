/*
 * Sets the ids on construction; putData writes the code without altering it.
 */
#include "com/security/network/CmdSendGiftCode.h"

CmdSendGiftCode::CmdSendGiftCode(const std::string& c) : CPacket(1000), code(c) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendGiftCode::putData() {
    buffer.putString(code);
}
