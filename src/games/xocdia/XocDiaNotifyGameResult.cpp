/*
 * Reads the round's outcome: result byte, a banker share only when flagged, then the bettors' list
 * at nine bytes an entry.
 */
#include "games/xocdia/XocDiaNotifyGameResult.h"

#include "games/table/TableListReads.h"

namespace {

bool readShare(MessageBuffer& b, st_XocDiaGameResult& r) {
    r.chair = b.getByte();
    r.stake = b.getInt();
    r.net = b.getInt();
    return true;
}

}  // namespace

bool XocDiaNotifyGameResult::readData() {
    parseHeader();
    result = buffer.getByte();
    hasBanker = buffer.getBool();
    // Reset first, so a repeated read keeps no earlier banker.
    banker = st_XocDiaGameResult();
    if (hasBanker) readShare(buffer, banker);
    return tableread::readByteCountList(buffer, 9, bettors, readShare) && !readFailed();
}
