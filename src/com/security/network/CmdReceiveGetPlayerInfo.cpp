/*
 * Walks the player record in the order it was sent, keeping some fields and dropping others.
 */
#include "com/security/network/CmdReceiveGetPlayerInfo.h"

bool CmdReceiveGetPlayerInfo::readData() {
    parseHeader();
    // Three leading bytes the client has no use for.
    buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    avatarURL = buffer.getString();
    userId = buffer.getInt();
    displayName = buffer.getString();
    gold = buffer.getLong();
    coin = buffer.getLong();
    exp = buffer.getLong();
    // These five values are read and dropped to reach the counters; skipping one would shift both.
    buffer.getInt();
    buffer.getInt();
    buffer.getString();
    buffer.getByte();
    buffer.getInt();
    winCount = buffer.getInt();
    loseCount = buffer.getInt();
    return !readFailed();
}
