/*
 * Decodes a byte-counted list of side-bet results and keeps at most one record per chair.
 */
#include "games/bacay/BaCayReceiveBetExtraResult.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceiveBetExtraResult::readData() {
    parseHeader();
    // A record is 10 bytes here: chair and amount take four each, won and multiplier one each. The
    // hand result packs the same struct differently, and points is not sent, so it is left unset
    // here.
    const bool ok = tableread::readByteCountList(buffer, 4 + 4 + 1 + 1, results,
                                                 [](MessageBuffer& b, st_BaCayGameResult& r) {
                                                     r.chair = b.getInt();
                                                     r.amount = b.getInt();
                                                     r.won = b.getBool();
                                                     r.multiplier = b.getByte();
                                                     return true;
                                                 });
    if (!ok) return false;
    tableread::keepFirst(results, BaCayTable::kChairs);
    return !readFailed();
}
