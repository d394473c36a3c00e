#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3011: the room has a new owner.
class TLMNCmdRNewOwner : public CPacket {
public:
    TLMNCmdRNewOwner(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int32_t ownerChair = 0;
};
