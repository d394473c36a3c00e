#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// One line of a chat history (lobby 8405, room 3002).
struct st_roomChatItem {
    int32_t userId = 0;  // the value the server sends with the line
    int chair = 0;       // read from a byte
    std::string name;
    std::string text;
};

// 8405: the lobby chat history, oldest first.
class CmdRLobbyHistoryChat : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kLobbyChatHistory;
    CmdRLobbyHistoryChat(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count is out of range.
    bool readData();

    std::vector<st_roomChatItem> items;
};
