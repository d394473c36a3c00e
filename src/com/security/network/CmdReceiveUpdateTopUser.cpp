/*
 * Reads a counted list at 14 bytes or more per entry: with 30 bytes left, 30 / 14 = 2, so a count
 * of 3 fails. A false return can leave ranks partly filled.
 */
#include "com/security/network/CmdReceiveUpdateTopUser.h"

#include "com/security/network/CmdReadHelpers.h"

bool CmdReceiveUpdateTopUser::readData() {
    parseHeader();
    int n = buffer.getShort();
    // user id, empty name, gold
    if (readFailed() || !cmdread::countFits(buffer, n, 4 + 2 + 8)) return false;
    ranks.clear();
    for (int i = 0; i < n && !readFailed(); ++i) {
        st_Rank r;
        r.rank = i + 1;
        r.userId = buffer.getInt();
        r.name = buffer.getString();
        r.gold = buffer.getLong();
        ranks.push_back(r);
    }
    return !readFailed();
}
