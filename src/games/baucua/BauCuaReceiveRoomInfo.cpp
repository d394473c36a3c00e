/*
 * Reads the table state in two steps: readRoomFields takes everything up to the chips, then
 * readData adds the history, a list of rounds that are each a list of doors.
 */
#include "games/baucua/BauCuaReceiveRoomInfo.h"

#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveRoomInfo::readRoomFields() {
    parseHeader();
    userId = buffer.getInt();
    gold = buffer.getInt();
    avatarId = buffer.getInt();
    avatarUrl = buffer.getString();
    displayName = buffer.getString();
    secondsLeft = buffer.getInt();
    phase = buffer.getInt();
    return baucuaread::readChips(buffer, chips);
}

bool BauCuaReceiveRoomInfo::readData() {
    if (!readRoomFields()) return false;
    const bool ok =
        tableread::readShortList(buffer, 2, history, [](MessageBuffer& b, st_BauCuaHistory& round) {
            std::vector<int> doors;
            if (!tableread::readShortList(b, 2, doors, tableread::readShortItem)) return false;
            // A door listed twice gives two entries of count 1, not one entry of count 2.
            for (int door : doors)
                if (baucuaread::isDoor(door, BauCuaTable::kDoors)) round.slots.push_back({door, 1});
            return true;
        });
    return ok && !readFailed();
}
