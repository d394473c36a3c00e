#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8901: result of a gold transfer.
class CmdReceiveTranferGold : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTranferGold;
    CmdReceiveTranferGold(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string message;  // worded by the server
    int64_t gold = 0;
};
