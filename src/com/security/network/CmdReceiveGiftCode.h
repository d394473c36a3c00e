#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8889: result of a gift code.
class CmdReceiveGiftCode : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kGiftCode;
    CmdReceiveGiftCode(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string message;  // worded by the server
    int64_t gold = 0;
};
