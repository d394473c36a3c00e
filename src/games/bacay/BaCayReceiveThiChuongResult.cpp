/*
 * Reads the new banker, the drawn cards and the playing flags, then cuts both lists to the table's
 * chairs.
 */
#include "games/bacay/BaCayReceiveThiChuongResult.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceiveThiChuongResult::readData() {
    parseHeader();
    winnerChair = buffer.getByte();
    const bool ok = tableread::readByteCountList(buffer, 2, draws, [](MessageBuffer& b, Draw& d) {
        d.chair = b.getByte();
        d.card = tableread::cardOrFaceDown(b.getByte(), BaCayTable::kFaceDownCard);
        return true;
    });
    if (!ok) return false;
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    // Surplus entries were read before being dropped here, so the second list started at its right
    // byte.
    tableread::keepFirst(draws, BaCayTable::kChairs);
    tableread::keepFirst(playing, BaCayTable::kChairs);
    return !readFailed();
}
