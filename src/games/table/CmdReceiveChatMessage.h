#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"

// 3000 from the server: one table chat line.
class CmdReceiveChatMessage : public CPacket {
public:
    CmdReceiveChatMessage(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    std::string name;
    std::string text;
    int32_t userId = 0;
};
