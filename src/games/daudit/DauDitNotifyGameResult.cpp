/*
 * Reads the fixed fields in wire order, then the counted list of seat results, and reports whether
 * the whole body was there.
 */
#include "games/daudit/DauDitNotifyGameResult.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitNotifyGameResult::readData() {
    parseHeader();
    valueA = buffer.getLong();
    chair = buffer.getByte();
    valueB = buffer.getLong();
    byteA = buffer.getByte();
    shortA = buffer.getShort();
    byteB = buffer.getByte();
    // The size passed is that of one record: 1 + 1 + 8 + 2 + 1 = 13 bytes. It must change with the
    // reads below.
    const bool ok = tableread::readByteCountList(buffer, 1 + 1 + 8 + 2 + 1, results,
                                                 [](MessageBuffer& b, st_DauDitGameResult& r) {
                                                     r.chair = b.getByte();
                                                     r.flag = b.getBool();
                                                     r.amount = b.getLong();
                                                     r.value = b.getShort();
                                                     r.extra = b.getByte();
                                                     return true;
                                                 });
    if (!ok) return false;
    // Trimming comes after the list is read, leaving at most one result per chair.
    tableread::keepFirst(results, DauDitTable::kChairs);
    return !readFailed();
}
