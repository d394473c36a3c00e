/*
 * Decodes the joined table in one pass: fixed room fields, the seat statuses, the player records,
 * then the owner and trailing bytes. The reads carry no field markers, so their order and widths
 * must match the wire exactly.
 */
#include "games/table/CmdReceiveJoinRoomSuccess.h"

#include <algorithm>

#include "games/table/RoomPacketReads.h"

namespace {
// avatar URL, user id, name, gold, total gold, two ints, avatar id, server string
constexpr int kSmallestRecord = 2 + 4 + 2 + 8 + 8 + 4 + 4 + 4 + 2;
}  // namespace

bool CmdReceiveJoinRoomSuccess::readData() {
    parseHeader();
    myChair = buffer.getByte();
    roomByte = buffer.getByte();
    // Two bytes are read and dropped; without these reads the bet and everything after it would
    // shift.
    buffer.getByte();
    buffer.getByte();
    roomBet = buffer.getLong();
    ownerChair = buffer.getByte();
    roomInt = buffer.getInt();
    tableIndex = buffer.getInt();
    roomByte2 = buffer.getByte();
    if (!roomread::readShortByteList(buffer, statuses)) return false;

    players.clear();
    const int64_t n = roomread::itemsToRead(buffer, buffer.getShort(), kSmallestRecord);
    if (readFailed() || n < 0) return false;
    players.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n && !readFailed(); ++i) {
        st_PlayerFull p;
        p.avatarUrl = buffer.getString();
        p.userId = buffer.getInt();
        p.displayName = buffer.getString();
        p.gold = buffer.getLong();
        p.totalGold = buffer.getLong();
        p.serverValueA = buffer.getInt();
        p.serverValueB = buffer.getInt();
        p.avatarId = buffer.getInt();
        p.avatarIdCopy = p.avatarId;
        p.serverString = buffer.getString();
        // The record carries no chair, so the list position supplies it: the third record gets
        // chair 2.
        p.chair = static_cast<int32_t>(i);
        players.push_back(std::move(p));
    }
    ownerUserId = buffer.getInt();
    flag = buffer.getBool();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, trailingBytes)) return false;
    return !readFailed();
}

// With 9 statuses and 5 players this gives 5, so an index below it is valid in both lists.
int CmdReceiveJoinRoomSuccess::chairCount() const {
    return static_cast<int>(std::min(statuses.size(), players.size()));
}
