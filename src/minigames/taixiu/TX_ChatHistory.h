#pragma once

#include "com/security/network/CommandIds.h"
#include "minigames/taixiu/TX_NotifyChatFromServer.h"

// 8514: the Tai Xiu chat history; the same lines as 8513.
class TX_ChatHistory : public TX_NotifyChatFromServer {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuChatHistory;
    TX_ChatHistory(const char* bytes, int length) : TX_NotifyChatFromServer(bytes, length) {}
};
