/*
 * Decodes the hand's result in wire order: the fixed chicken pot and banker fields first, then a
 * byte-counted list of seat records. The reads share one buffer position, so swapping two of
 * different width would shift what follows.
 */
#include "games/bacay/BaCayNotifyGameResult.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayNotifyGameResult::readData() {
    parseHeader();
    chickenWinnerChair = buffer.getByte();
    chickenPot = buffer.getLong();
    bankerChair = buffer.getByte();
    bankerAmount = buffer.getLong();
    bankerBadge = buffer.getByte();
    bankerPoints = buffer.getInt();
    spare = buffer.getByte();
    // Each record takes 15 bytes (1 + 1 + 8 + 4 + 1), matching the lambda's reads; a new field
    // must change both.
    const bool ok = tableread::readByteCountList(buffer, 1 + 1 + 8 + 4 + 1, results,
                                                 [](MessageBuffer& b, st_BaCayGameResult& r) {
                                                     r.chair = b.getByte();
                                                     r.won = b.getBool();
                                                     r.amount = b.getLong();
                                                     r.points = b.getInt();
                                                     r.multiplier = b.getByte();
                                                     return true;
                                                 });
    if (!ok) return false;
    // Trimming comes after the list is read, so extra records are consumed before being dropped.
    tableread::keepFirst(results, BaCayTable::kChairs);
    return !readFailed();
}
