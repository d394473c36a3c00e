#pragma once

#include "com/security/network/CPacket.h"

// 3323: the option the banker chose.
class DauDitCmdRChonBong : public CPacket {
public:
    DauDitCmdRChonBong(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the option is not one of the six.
    bool readData();

    int option = 0;
};
