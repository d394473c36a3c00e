#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1015: the bet levels and the jackpot amounts of the current game, both as JSON text.
class CmdReceiveGetBetConfig : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kBetConfig;
    CmdReceiveGetBetConfig(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string betJson;
    std::string huJson;
};
