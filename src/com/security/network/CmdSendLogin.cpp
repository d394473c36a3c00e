/*
 * The body is the token alone; the ids are set on construction.
 */
#include "com/security/network/CmdSendLogin.h"

CmdSendLogin::CmdSendLogin(const std::string& t) : CPacket(1000), token(t) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendLogin::putData() {
    buffer.putString(token);
}
