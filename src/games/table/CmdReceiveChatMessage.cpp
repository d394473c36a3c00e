/*
 * Decodes one chat line; reads follow the wire order, user id last.
 */
#include "games/table/CmdReceiveChatMessage.h"

bool CmdReceiveChatMessage::readData() {
    parseHeader();
    chair = buffer.getByte();
    name = buffer.getString();
    text = buffer.getString();
    userId = buffer.getInt();
    return !readFailed();
}
