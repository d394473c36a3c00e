/*
 * Reads the change, the gold and the payouts of 12 bytes each. The middle integer of an entry must
 * be read too, or amount would take its bytes. results is empty after a failure.
 */
#include "games/baucua/BauCuaReceiveNotifyGameResultDetail.h"

#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveNotifyGameResultDetail::readData() {
    parseHeader();
    change = buffer.getInt();
    gold = buffer.getInt();
    std::vector<st_BauCuaSlotResult> read;
    const bool ok = tableread::readShortList(buffer, 12, read, [](MessageBuffer& b, st_BauCuaSlotResult& r) {
        r.door = b.getInt();
        r.unused = b.getInt();
        r.amount = b.getInt();
        return true;
    });
    results.clear();
    if (!ok || readFailed()) return false;
    for (const st_BauCuaSlotResult& r : read)
        if (baucuaread::isDoor(r.door, m_doors)) results.push_back(r);
    return true;
}
