#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"

// Fixtures of the game packet tests: received bodies built field by field, read through a
// packet class, and the bytes a sender wrote.
namespace gamepackets {

using disptest::acceptedCuts;
using disptest::Body;
using disptest::parser;

constexpr int64_t kBigGold = (int64_t{1} << 32) + 5;  // does not fit 32 bits

template <typename Packet>
Packet readBody(const std::vector<char>& body, bool expectOk = true) {
    Packet p(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(p.readData(), expectOk);
    return p;
}

// True when every cut of the body is refused and the whole body read.
template <typename Packet>
bool onlyWholeBodyReads(const std::vector<char>& body) {
    Packet p(body.data(), static_cast<int>(body.size()));
    return p.readData() && acceptedCuts(parser<Packet>(), body).empty();
}

// A 16-bit count followed by that many 16-bit values.
inline Body& shortList(Body& b, const std::vector<int>& v) {
    b.shortv(static_cast<int>(v.size()));
    for (int x : v) b.shortv(x);
    return b;
}
inline Body& intList(Body& b, const std::vector<int32_t>& v) {
    b.shortv(static_cast<int>(v.size()));
    for (int32_t x : v) b.intv(x);
    return b;
}
inline Body& longList(Body& b, const std::vector<int64_t>& v) {
    b.shortv(static_cast<int>(v.size()));
    for (int64_t x : v) b.longv(x);
    return b;
}
inline Body& boolList(Body& b, const std::vector<bool>& v) {
    b.shortv(static_cast<int>(v.size()));
    for (bool x : v) b.boolean(x);
    return b;
}

// One player record of the join and reconnection lists. The seats fetch the avatar: a closed
// loopback port refuses it at once, where a made-up host name would be looked up in the DNS.
inline Body& player(Body& b, int32_t userId, const std::string& name, int64_t gold, int64_t second) {
    return b.str("http://127.0.0.1:1/" + name + ".png")
        .intv(userId)
        .str(name)
        .longv(gold)
        .longv(second)
        .intv(7)
        .intv(8)
        .intv(3)
        .str("s");
}

// The payload a sender wrote.
inline std::vector<uint8_t> sent(const CPacket& p) {
    return {reinterpret_cast<const uint8_t*>(p.getData()),
            reinterpret_cast<const uint8_t*>(p.getData()) + p.getSize()};
}

}  // namespace gamepackets
