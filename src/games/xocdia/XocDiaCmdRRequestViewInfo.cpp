#include "games/xocdia/XocDiaCmdRRequestViewInfo.h"

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

bool XocDiaCmdRRequestViewInfo::readData() {
    parseHeader();
    ok = buffer.getByte();
    if (readFailed()) return false;
    if (ok != 1) return true;
    std::vector<int> codes;
    if (!tableread::readShortList(buffer, 1, chairFlags, tableread::readBoolItem) ||
        !tableread::readShortList(buffer, 1, codes, tableread::readByteItem) ||
        !tableread::readShortList(buffer, 4, totals, tableread::readIntItem))
        return false;
    tableread::keepFirst(chairFlags, XocDiaTable::kChairs);
    phase = buffer.getByte();
    seconds = buffer.getInt();
    // The two lists pair up by place; a code that is no door, or one without a total, is skipped.
    std::vector<int32_t> paired;
    doors.clear();
    for (size_t i = 0; i < codes.size() && i < totals.size(); ++i) {
        if (!XocDiaTable::validDoor(codes[i])) continue;
        doors.push_back(codes[i]);
        paired.push_back(totals[i]);
    }
    totals = paired;
    return !readFailed();
}
