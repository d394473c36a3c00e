/*
 * Reads the reconnect body in wire order: two seat lists, the single fields, then the door bets.
 * Each read moves the buffer on, so the order of these lines is the format.
 */
#include "games/xocdia/XocDiaCmdRInfoTableReconnect.h"

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

namespace {

int signedByte(MessageBuffer& b) {
    return static_cast<int8_t>(b.getByte());
}

}  // namespace

bool XocDiaCmdRInfoTableReconnect::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 1, statuses, tableread::readByteItem) ||
        !tableread::readPlayers(buffer, players))
        return false;
    tableread::keepFirst(statuses, XocDiaTable::kChairs);
    tableread::keepFirst(players, XocDiaTable::kChairs);
    spare = buffer.getByte();
    roomBet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = buffer.getByte();
    stored1 = buffer.getByte();
    stored2 = buffer.getByte();
    stored3 = buffer.getByte();
    myChair = buffer.getByte();
    // The sign matters here: a byte of 255 becomes -1, which is no chair.
    bankerChair = signedByte(buffer);
    step = buffer.getByte();
    seconds = buffer.getInt();
    std::vector<st_XocDiaDoorBet> read;
    if (!tableread::readByteCountList(buffer, 9, read, [](MessageBuffer& b, st_XocDiaDoorBet& d) {
            d.door = b.getByte();
            d.own = b.getInt();
            d.total = b.getInt();
            return true;
        }))
        return false;
    // Doors outside 0 to 6 are dropped after the whole list is read; if that read fails, doorBets
    // keeps what it held.
    doorBets.clear();
    for (const st_XocDiaDoorBet& d : read)
        if (XocDiaTable::validDoor(d.door)) doorBets.push_back(d);
    return !readFailed();
}
