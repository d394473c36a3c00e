/*
 * Builds an outgoing chat packet: the command id, then a zero int followed by the text.
 */
#include "minigames/taixiu/TX_SendNotifyChatFromServer.h"

TX_SendNotifyChatFromServer::TX_SendNotifyChatFromServer(const std::string& text) : CPacket(1000) {
    commandId = static_cast<int16_t>(kCommand);
    buffer.putInt(0);
    buffer.putString(text);
}
