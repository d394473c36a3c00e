/*
 * Reads a counted list of chat lines from a packet, checking the count against the smallest
 * possible line first.
 */
#include "minigames/taixiu/TX_NotifyChatFromServer.h"

#include "com/security/network/CmdReadHelpers.h"

bool TX_NotifyChatFromServer::readData() {
    parseHeader();
    int32_t n = buffer.getInt();
    // user id, empty name, empty text
    if (readFailed() || !cmdread::countFits(buffer, n, 4 + 2 + 2)) return false;
    lines.clear();
    for (int32_t i = 0; i < n && !readFailed(); ++i) {
        st_taixiuchatitem line;
        line.userId = buffer.getInt();
        line.name = buffer.getString();
        line.text = buffer.getString();
        lines.push_back(std::move(line));
    }
    // A read that fails inside the loop can leave a partial last line, so use the lines only on
    // true.
    return !readFailed();
}
