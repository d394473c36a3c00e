/*
 * Reads a chat history: the header, a 32-bit count, then that many lines, with the count checked
 * before the old items are cleared.
 */
#include "com/security/network/CmdRLobbyHistoryChat.h"

#include "com/security/network/CmdReadHelpers.h"

bool CmdRLobbyHistoryChat::readData() {
    parseHeader();
    int32_t n = buffer.getInt();
    // chair, value, empty name, empty text
    if (readFailed() || !cmdread::countFits(buffer, n, 1 + 4 + 2 + 2)) return false;
    items.clear();
    for (int32_t i = 0; i < n && !readFailed(); ++i) {
        st_roomChatItem item;
        item.chair = buffer.getByte();
        item.userId = buffer.getInt();
        item.name = buffer.getString();
        item.text = buffer.getString();
        items.push_back(item);
    }
    // A line cut short has still been pushed, so items count just when this is true.
    return !readFailed();
}
