#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "minigames/taixiu/TXChatItem.h"

// 8513: Tai Xiu chat lines.
class TX_NotifyChatFromServer : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuChat;
    TX_NotifyChatFromServer(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count is out of range.
    bool readData();

    std::vector<st_taixiuchatitem> lines;
};
