#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8888: a prepaid card to load into the account: vendor, PIN, serial.
class CmdSendRequestPayCard : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPayCard;
    CmdSendRequestPayCard(int32_t v, const std::string& p, const std::string& s);
    void putData();

    int32_t vendor = 0;
    std::string pin;  // secret: never logged
    std::string serial;
};
