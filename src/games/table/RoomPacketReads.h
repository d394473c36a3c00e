#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CmdReadHelpers.h"
#include "com/security/network/MessageBuffer.h"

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

}  // namespace roomread
