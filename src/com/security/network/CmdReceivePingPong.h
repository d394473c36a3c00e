#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 50: the answer to a keep-alive ping.
class CmdReceivePingPong : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPing;
    CmdReceivePingPong(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string text;
};
