#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CmdReadHelpers.h"
#include "com/security/network/MessageBuffer.h"
#include "games/table/st_PlayerFull.h"

// Count handling shared by the room readers: a count of 0 or below is an empty list; a count
// whose items could not fit in what is left of the body fails the packet before anything is
// reserved for it.
namespace roomread {

// Number of items to read for `count`, or -1 when they cannot fit.
inline int64_t itemsToRead(const MessageBuffer& b, int64_t count, int minItemBytes) {
    if (count <= 0) return 0;
    return cmdread::countFits(b, count, minItemBytes) ? count : -1;
}

// A 16-bit count, then that many unsigned bytes.
inline bool readShortByteList(MessageBuffer& b, std::vector<int>& out) {
    out.clear();
    const int64_t n = itemsToRead(b, b.getShort(), 1);
    if (b.failed() || n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(b.getByte());
    return !b.failed();
}

// A 16-bit count, then that many bools.
inline bool readShortBoolList(MessageBuffer& b, std::vector<bool>& out) {
    out.clear();
    const int64_t n = itemsToRead(b, b.getShort(), 1);
    if (b.failed() || n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(b.getBool());
    return !b.failed();
}

// A 16-bit count, then that many ints.
inline bool readShortIntList(MessageBuffer& b, std::vector<int32_t>& out) {
    out.clear();
    const int64_t n = itemsToRead(b, b.getShort(), 4);
    if (b.failed() || n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(b.getInt());
    return !b.failed();
}

// A 16-bit count, then that many longs.
inline bool readShortLongList(MessageBuffer& b, std::vector<int64_t>& out) {
    out.clear();
    const int64_t n = itemsToRead(b, b.getShort(), 8);
    if (b.failed() || n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(b.getLong());
    return !b.failed();
}

// Smallest player record: avatar URL, user id, name, gold, total gold, two ints, avatar id,
// server string.
constexpr int kSmallestPlayerRecord = 2 + 4 + 2 + 8 + 8 + 4 + 4 + 4 + 2;

// A 16-bit count, then that many player records of the join packets; each record's chair is its
// place in the list.
inline bool readPlayerList(MessageBuffer& b, std::vector<st_PlayerFull>& out) {
    out.clear();
    const int64_t n = itemsToRead(b, b.getShort(), kSmallestPlayerRecord);
    if (b.failed() || n < 0) return false;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n && !b.failed(); ++i) {
        st_PlayerFull p;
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
        p.chair = static_cast<int32_t>(i);
        out.push_back(std::move(p));
    }
    return !b.failed();
}

}  // namespace roomread
