#pragma once

#include "com/security/network/CPacket.h"

// 3041: the hand ended in a draw. Nothing is read from the body.
class CmdReceiveChanNotifyHoa : public CPacket {
public:
    CmdReceiveChanNotifyHoa(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        return !readFailed();
    }
};
