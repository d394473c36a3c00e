/*
 * Decodes the chat history by reading a count and then that many entries in wire order; the list
 * is emptied first, so a repeated read does not append.
 */
#include "games/table/CmdRRoomHistoryChat.h"

#include "games/table/RoomPacketReads.h"

namespace {
// Nine bytes, since an empty string still takes two.
constexpr int kSmallestEntry = 1 + 4 + 2 + 2;  // chair, user id, two empty strings
}

bool CmdRRoomHistoryChat::readData() {
    parseHeader();
    items.clear();
    const int64_t n = roomread::itemsToRead(buffer, buffer.getInt(), kSmallestEntry);
    if (readFailed() || n < 0) return false;
    items.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n && !readFailed(); ++i) {
        st_roomChatItem item;
        item.chair = buffer.getByte();
        item.userId = buffer.getInt();
        item.name = buffer.getString();
        item.text = buffer.getString();
        items.push_back(std::move(item));
    }
    return !readFailed();
}
