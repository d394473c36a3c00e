#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"

// 30009: a bet was refused, with the server's text.
class XocDiaNewReceiveBetFail : public CPacket {
public:
    XocDiaNewReceiveBetFail(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string message;  // shown as it comes
    bool flag = false;    // sets the x2 button
};
