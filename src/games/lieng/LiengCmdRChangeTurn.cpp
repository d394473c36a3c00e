/*
 * Reads a turn packet in wire order: chair, seconds, then the button flags, which are cut to four
 * only after the whole list is read.
 */
#include "games/lieng/LiengCmdRChangeTurn.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRChangeTurn::readData() {
    parseHeader();
    chair = buffer.getInt();
    seconds = buffer.getInt();
    if (!tableread::readShortList(buffer, 4, flags, tableread::readIntItem)) return false;
    tableread::keepFirst(flags, LiengTable::kTurnButtons);
    return !readFailed();
}

bool LiengCmdRChangeTurn::isEnabled(int button) const {
    return button >= 0 && static_cast<size_t>(button) < flags.size() && flags[button] == 1;
}
