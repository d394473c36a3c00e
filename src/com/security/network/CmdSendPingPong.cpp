/*
 * Sends one string under controller 0, where the other send packets here use 1.
 */
#include "com/security/network/CmdSendPingPong.h"

CmdSendPingPong::CmdSendPingPong(const std::string& t) : CPacket(1000), text(t) {
    commandId = kCommand;
    controllerId = 0;
}

void CmdSendPingPong::putData() {
    buffer.putString(text);
}
