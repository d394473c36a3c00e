#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8513 sent at a table: a leading int (the server fills in the sender; the client sends 0) and
// the line.
class TX_SendNotifyChatFromServer : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuChat;
    explicit TX_SendNotifyChatFromServer(const std::string& text);
};
