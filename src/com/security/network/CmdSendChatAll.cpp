/*
 * Sets the packet's ids on construction and writes the text in putData.
 */
#include "com/security/network/CmdSendChatAll.h"

CmdSendChatAll::CmdSendChatAll(const std::string& t) : CPacket(1000), text(t) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendChatAll::putData() {
    buffer.putString(text);
}
