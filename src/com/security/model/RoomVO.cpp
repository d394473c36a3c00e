/*
 * Defines the shared room settings with their start values, and the bounds-checked work on one
 * channel's table list.
 */
#include "com/security/model/RoomVO.h"

#include <algorithm>

int RoomVO::outRoomReason = RoomVO::kReasonNone;
int RoomVO::maxChanel = 6;
int RoomVO::maxLeaf = 34;
int RoomVO::maxRoomPerChannel = 100;
int RoomVO::maxUserPerChannel = 450;
int RoomVO::limitUser = 400;
int RoomVO::updateTableTime = 5;
int RoomVO::updateTopUserTime = 5;
int RoomVO::timeCreateTableDelay = 10;
std::vector<st_channelData> RoomVO::channels;

void RoomVO::clearChanelData(int i) {
    if (i >= 0 && static_cast<size_t>(i) < channels.size()) channels[static_cast<size_t>(i)].tables.clear();
}

void RoomVO::sortChannel(int i, bool (*less)(const st_Table&, const st_Table&)) {
    if (i < 0 || static_cast<size_t>(i) >= channels.size()) return;
    std::vector<st_Table>& tables = channels[static_cast<size_t>(i)].tables;
    // Stable, so tables that compare equal keep their order: sorting by id and then by stake
    // leaves equal stakes in id order.
    std::stable_sort(tables.begin(), tables.end(), less);
}
