#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/MessageBuffer.h"

// Helpers of the receive packet classes. A count from the peer is checked against the bytes
// left before anything is read for it: a negative count, or one whose items could not fit even
// at their smallest, fails the packet.
namespace cmdread {

inline int bytesLeft(const MessageBuffer& b) {
    return b.getSize() - b.getPosition();
}

// True when `count` items of at least `minItemBytes` bytes each can still follow.
inline bool countFits(const MessageBuffer& b, int64_t count, int minItemBytes) {
    if (count < 0) return false;
    if (minItemBytes <= 0) return true;
    return count <= bytesLeft(b) / minItemBytes;
}

// A 16-bit count, then that many signed bytes.
inline bool readByteList(MessageBuffer& b, std::vector<int8_t>& out) {
    int n = b.getShort();
    if (b.failed() || !countFits(b, n, 1)) return false;
    out.clear();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(static_cast<int8_t>(b.getByte()));
    return !b.failed();
}

// `n` signed bytes whose count was read already.
inline bool readBytes(MessageBuffer& b, int64_t n, std::vector<int8_t>& out) {
    if (!countFits(b, n, 1)) return false;
    out.clear();
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out.push_back(static_cast<int8_t>(b.getByte()));
    return !b.failed();
}

}  // namespace cmdread
