#pragma once

#include "com/security/network/CPacket.h"

// 3001 from the server: an emoticon shown on a chair. The third byte means nothing to the client.
class CmdReceiveEmoticon : public CPacket {
public:
    CmdReceiveEmoticon(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int emoticonId = 0;
    int chair = 0;
    int extra = 0;
};
