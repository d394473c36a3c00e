#pragma once

#include "com/security/network/CPacket.h"

// 3323 to the server: the banker's option.
class DauDitCmdSChonBong : public CPacket {
public:
    DauDitCmdSChonBong();
    // Writes the option, then packs.
    void putData();

    int option = 0;
};
