#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8900: a prize exchange: vendor id, award id and a third value sent as 0.
class CmdSendChangeAward : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kChangeAward;
    CmdSendChangeAward(int32_t v, int32_t a);
    void putData();

    int32_t vendor = 0;
    int32_t award = 0;
    int32_t extra = 0;  // no input fills it: always 0
};
