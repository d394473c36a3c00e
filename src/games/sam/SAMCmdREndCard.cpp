/*
 * Reads a chair, its card count and the card ids.
 */
#include "games/sam/SAMCmdREndCard.h"

#include "games/table/TableListReads.h"

bool SAMCmdREndCard::readData() {
    parseHeader();
    chair = buffer.getInt();
    count = buffer.getInt();
    if (readFailed() || count < 0 || count > kMaxCards) return false;
    // The list carries its own length, so it is checked against kMaxCards separately from count.
    const int64_t n = buffer.getShort();
    if (n > kMaxCards) return false;
    return tableread::readItems(buffer, n, 1, ids, tableread::readByteItem) && !readFailed();
}
