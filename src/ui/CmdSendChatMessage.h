#pragma once

#include <string>

#include "com/security/network/CPacket.h"

// 3000 to the server: one table chat line.
class CmdSendChatMessage : public CPacket {
public:
    static constexpr int kCommand = 3000;
    explicit CmdSendChatMessage(const std::string& text = "");
    void putData();

    std::string text;
};
