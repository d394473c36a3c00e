#pragma once

#include "games/table/SheddingReconnect.h"

// 3900 at a Sam table; `passed` marks the chairs passed since the table was last cleared.
class SAMCmdRReconnect : public SheddingReconnect {
public:
    SAMCmdRReconnect(const char* bytes, int length) : SheddingReconnect(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int tableByte = 0;
    // 0 no declare prompt, otherwise its seconds plus one.
    int declarePrompt = 0;
};
