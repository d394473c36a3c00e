#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1003: the daily gift was taken. Its one value is a byte on the servers of "TienLenDL" and
// "Binh", an int elsewhere.
class CmdReceiveDailyGiftSuccess : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kDailyGift;
    CmdReceiveDailyGiftSuccess(const char* bytes, int length, bool byteValue)
        : CPacket(bytes, length), m_byteValue(byteValue) {}
    // False when the body ends early.
    bool readData();

    int32_t value = 0;

private:
    bool m_byteValue;
};
