/*
 * Carries one chat line; putData writes the text and packs the packet itself.
 */
#include "ui/CmdSendChatMessage.h"

CmdSendChatMessage::CmdSendChatMessage(const std::string& t) : CPacket(1000), text(t) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendChatMessage::putData() {
    buffer.putString(text);
    pack();
}
