/*
 * Stores the configuration text as received; no JSON is parsed here.
 */
#include "com/security/network/CmdReceiveGameConfig.h"

bool CmdReceiveGameConfig::readData() {
    parseHeader();
    json = buffer.getString();
    return !readFailed();
}
