#pragma once

#include <string>

#include "com/security/network/CPacket.h"

namespace bcnh {

// 30009: a bet was refused: the server's text, and whether the x2 button stays usable.
class BaCayNguHanhReceiveBetFail : public CPacket {
public:
    BaCayNguHanhReceiveBetFail(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string message;
    bool flag = false;
};

}  // namespace bcnh
