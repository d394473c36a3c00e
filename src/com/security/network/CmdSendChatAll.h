#pragma once

#include <string>

#include "com/security/network/CPacket.h"

// 8400: one lobby chat line.
class CmdSendChatAll : public CPacket {
public:
    static constexpr int kCommand = 8400;
    explicit CmdSendChatAll(const std::string& text);
    void putData();

    std::string text;
};
