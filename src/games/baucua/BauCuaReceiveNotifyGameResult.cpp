/*
 * Reads door and count pairs into a local list and copies to slots only those on the board. slots
 * is cleared first, so a failed read leaves it empty.
 */
#include "games/baucua/BauCuaReceiveNotifyGameResult.h"

#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveNotifyGameResult::readData() {
    parseHeader();
    std::vector<st_BauCuaSlotInfo> read;
    const bool ok = tableread::readShortList(buffer, 8, read, [](MessageBuffer& b, st_BauCuaSlotInfo& s) {
        s.door = b.getInt();
        s.count = b.getInt();
        return true;
    });
    slots.clear();
    if (!ok || readFailed()) return false;
    for (const st_BauCuaSlotInfo& s : read)
        if (baucuaread::isDoor(s.door, BauCuaTable::kDoors)) slots.push_back(s);
    return true;
}
