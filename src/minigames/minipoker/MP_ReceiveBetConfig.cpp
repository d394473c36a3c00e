/*
 * Reads the payout table row by row, checking each count against the bytes left before it is used.
 */
#include "minigames/minipoker/MP_ReceiveBetConfig.h"

#include "com/security/network/CmdReadHelpers.h"

namespace {
// Appends to out, so the caller passes an empty vector.
bool readLongs(MessageBuffer& b, std::vector<int64_t>& out) {
    int n = b.getShort();
    if (b.failed() || !cmdread::countFits(b, n, 8)) return false;
    for (int i = 0; i < n; ++i) out.push_back(b.getLong());
    return !b.failed();
}
}  // namespace

bool MP_ReceiveBetConfig::readData() {
    parseHeader();
    int n = buffer.getShort();
    // no cards, type, no prizes, no levels
    if (readFailed() || !cmdread::countFits(buffer, n, 2 + 1 + 2 + 2)) return false;
    // On a later failure the rows read so far remain; use them only after true.
    rows.clear();
    for (int i = 0; i < n; ++i) {
        st_MP_Config row;
        int cards = buffer.getShort();
        if (readFailed() || !cmdread::readBytes(buffer, cards, row.cards)) return false;
        row.type = buffer.getByte();
        if (!readLongs(buffer, row.prizes) || !readLongs(buffer, row.betLevels)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}
