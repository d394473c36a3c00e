#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"

// 8400: one lobby chat line.
class CmdReceiveChatAll : public CPacket {
public:
    static constexpr int kCommand = 8400;
    CmdReceiveChatAll(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string name;
    std::string text;
    int32_t value = 0;
};
