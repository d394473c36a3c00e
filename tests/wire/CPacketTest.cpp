/*
 * Checks how a packet reads its four-byte incoming header and how its buffer behaves when a body
 * ends early. Most tests build a body from hex, parse the header, then read the payload through
 * the packet's buffer. A failed read yields zero or an empty string and sets a flag, which the
 * reader has to ask for.
 */
#include <gtest/gtest.h>

#include "WireBytes.h"
#include "com/security/network/CPacket.h"

namespace {

TEST(CPacketTest, OutgoingPacketDefaultsToController1) {
    CPacket p(1000);
    EXPECT_EQ(p.controllerId, 1);
    EXPECT_EQ(p.getSize(), 0);
    p.buffer.putInt(5);
    EXPECT_EQ(p.getSize(), 4);
}

TEST(CPacketTest, HeaderIsParsedOnceAndPayloadFollowsAtByte4) {
    std::vector<char> body = hexBytes("01 03 E9 05 00 00 00 2A");
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.parseHeader();
    // The second call must change nothing; parsing again would take 00 00 00 2A for a header.
    p.parseHeader();
    EXPECT_TRUE(p.isHeaderParsed());
    EXPECT_EQ(p.controllerId, 1);
    EXPECT_EQ(p.commandId, 1001);
    EXPECT_EQ(p.errorCode, 5);
    EXPECT_EQ(p.buffer.getPosition(), 4);
    EXPECT_EQ(p.buffer.getInt(), 42);
    EXPECT_FALSE(p.readFailed());
}

TEST(CPacketTest, TruncatedBodyMarksTheReadFailed) {
    // A receiver expecting an int and a string after the header of a body cut short.
    std::vector<char> body = hexBytes("01 03 E9 00 00 00 00 2A 00 04 41");
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.parseHeader();
    EXPECT_EQ(p.buffer.getInt(), 42);
    // The prefix promises 4 bytes but only 41 is left, so nothing is returned.
    EXPECT_EQ(p.buffer.getString(), "");
    EXPECT_TRUE(p.readFailed());
}

TEST(CPacketTest, OutOfRangeCountStopsAtTheEnd) {
    // A count of 1000 entries followed by two: the reader stops when the body ends.
    std::vector<char> body = hexBytes("01 04 4C 00 03 E8 00 00 00 01 00 00 00 02");
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.parseHeader();
    int count = p.buffer.getShort();
    ASSERT_EQ(count, 1000);
    int read = 0;
    // The body holds 4 + 2 + 8 = 14 bytes, so the third getInt() fails at position 14 and ends the
    // loop.
    for (int i = 0; i < count && !p.readFailed(); ++i) {
        p.buffer.getInt();
        if (!p.readFailed()) ++read;
    }
    EXPECT_EQ(read, 2);
    EXPECT_TRUE(p.readFailed());
    EXPECT_EQ(p.buffer.getPosition(), p.getCapacity());
}

TEST(CPacketTest, HeaderOfAnEmptyBodyReadsZeros) {
    CPacket p("", 0);
    p.parseHeader();
    EXPECT_EQ(p.commandId, 0);
    EXPECT_TRUE(p.readFailed());
}

}  // namespace
