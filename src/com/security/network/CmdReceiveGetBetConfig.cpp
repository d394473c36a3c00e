/*
 * Reads two JSON texts back to back without parsing them.
 */
#include "com/security/network/CmdReceiveGetBetConfig.h"

bool CmdReceiveGetBetConfig::readData() {
    parseHeader();
    betJson = buffer.getString();
    huJson = buffer.getString();
    return !readFailed();
}
