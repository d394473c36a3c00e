#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/rules/CardId.h"
#include "games/table/RoomPacketReads.h"
#include "games/table/st_PlayerFull.h"

// List reading shared by the game packets. A count of 0 or below is an empty list; a count whose
// items could not fit in what is left of the body fails the packet before anything is reserved.
// An item reader returns false when the item makes the packet unusable.
namespace tableread {

template <typename T, typename ReadItem>
bool readItems(MessageBuffer& b, int64_t count, int minItemBytes, std::vector<T>& out, ReadItem readItem) {
    out.clear();
    if (b.failed()) return false;
    const int64_t n = roomread::itemsToRead(b, count, minItemBytes);
    if (n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        T item{};
        if (!readItem(b, item) || b.failed()) return false;
        out.push_back(std::move(item));
    }
    return true;
}

// A 16-bit count, then the items.
template <typename T, typename ReadItem>
bool readShortList(MessageBuffer& b, int minItemBytes, std::vector<T>& out, ReadItem readItem) {
    const int64_t count = b.getShort();
    return readItems(b, count, minItemBytes, out, readItem);
}

// An unsigned byte count, then the items.
template <typename T, typename ReadItem>
bool readByteCountList(MessageBuffer& b, int minItemBytes, std::vector<T>& out, ReadItem readItem) {
    const int64_t count = b.getByte();
    return readItems(b, count, minItemBytes, out, readItem);
}

inline bool readBoolItem(MessageBuffer& b, bool& v) {
    v = b.getBool();
    return true;
}
inline bool readByteItem(MessageBuffer& b, int& v) {
    v = b.getByte();
    return true;
}
inline bool readSignedByteItem(MessageBuffer& b, int& v) {
    v = static_cast<int8_t>(b.getByte());
    return true;
}
inline bool readShortItem(MessageBuffer& b, int& v) {
    v = b.getShort();
    return true;
}
inline bool readIntItem(MessageBuffer& b, int32_t& v) {
    v = b.getInt();
    return true;
}
inline bool readLongItem(MessageBuffer& b, int64_t& v) {
    v = b.getLong();
    return true;
}

// Keeps the first `n` entries (a by-chair list one per chair of the table); the rest were read
// and are dropped.
template <typename T>
void keepFirst(std::vector<T>& v, size_t n) {
    if (v.size() > n) v.resize(n);
}

// An id outside 0..51 (the face-down -1, or one a peer got wrong) is shown face down.
inline int cardOrFaceDown(int id, int faceDown) {
    return cardrules::isCardId(id) ? id : faceDown;
}

// avatar URL, user id, name, money, second money, two ints, avatar id, server string
constexpr int kPlayerRecordBytes = 2 + 4 + 2 + 8 + 8 + 4 + 4 + 4 + 2;

// One player of the reconnection lists; the chair is the record's place in the list.
inline void readPlayer(MessageBuffer& b, st_PlayerFull& p, int chair) {
    p.avatarUrl = b.getString();
    p.userId = b.getInt();
    p.displayName = b.getString();
    p.gold = b.getLong();
    p.totalGold = b.getLong();
    p.serverValueA = b.getInt();
    p.serverValueB = b.getInt();
    p.avatarId = b.getInt();
    p.avatarIdCopy = p.avatarId;
    p.serverString = b.getString();
    p.chair = chair;
}

// A 16-bit count, then that many player records.
inline bool readPlayers(MessageBuffer& b, std::vector<st_PlayerFull>& out) {
    int chair = 0;
    return readShortList(b, kPlayerRecordBytes, out, [&chair](MessageBuffer& mb, st_PlayerFull& p) {
        readPlayer(mb, p, chair++);
        return true;
    });
}

}  // namespace tableread
