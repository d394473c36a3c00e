#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CmdRLobbyHistoryChat.h"

// The answer to 3002: the table's chat history, oldest first.
class CmdRRoomHistoryChat : public CPacket {
public:
    CmdRRoomHistoryChat(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or holds fewer entries than its count; a count of 0 or
    // below is an empty history.
    bool readData();

    std::vector<st_roomChatItem> items;
};
