/*
 * Decodes the spin history body field by field in wire order into rows, giving up with false at
 * the first short read or bad count.
 */
#include "minigames/minipoker/MP_ReceiveHistory.h"

#include "com/security/network/CmdReadHelpers.h"

bool MP_ReceiveHistory::readData() {
    parseHeader();
    int n = buffer.getShort();
    // spin, bet, won, empty text, no cards
    if (readFailed() || !cmdread::countFits(buffer, n, 4 + 4 + 4 + 2 + 2)) return false;
    rows.clear();
    for (int i = 0; i < n; ++i) {
        st_MP_History row;
        row.spinNumber = buffer.getInt();
        row.bet = buffer.getInt();
        row.won = buffer.getInt();
        row.text = buffer.getString();
        // Earlier rows stay in the list after a failure here, so use rows only when the result is
        // true.
        if (readFailed() || !cmdread::readByteList(buffer, row.cards)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}
