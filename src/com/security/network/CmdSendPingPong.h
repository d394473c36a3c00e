#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 50: the keep-alive ping, a connection-level packet (controller 0).
class CmdSendPingPong : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPing;
    explicit CmdSendPingPong(const std::string& text);
    void putData();

    std::string text;
};
