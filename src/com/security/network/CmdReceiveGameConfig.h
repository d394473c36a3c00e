#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1004: the game configuration as JSON text.
class CmdReceiveGameConfig : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kGameConfig;
    CmdReceiveGameConfig(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string json;
};
