/*
 * Pins down the byte format of the message buffer and its behaviour at the edges. Write tests
 * compare the bytes up to the current position with hex; read tests start from hex and check
 * value, position and failure flag together. The last test takes bodies of many sizes through
 * copy, move, assignment and a later write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "WireBytes.h"
#include "com/security/network/MessageBuffer.h"

namespace {

// Only the bytes before the position count as written; the capacity beyond them is left out.
std::string written(const MessageBuffer& b) {
    return toHex(b.getData(), static_cast<size_t>(b.getPosition()));
}

struct WriteCase {
    const char* name;
    std::function<void(MessageBuffer&)> write;
    const char* hex;
};

TEST(MessageBufferTest, WritesAreBigEndianAndExact) {
    const WriteCase cases[] = {
        {"byte keeps the low 8 bits", [](MessageBuffer& b) { b.putByte(0x1FF); }, "FF"},
        {"short keeps the low 16 bits", [](MessageBuffer& b) { b.putShort(0x12345); }, "23 45"},
        {"negative short", [](MessageBuffer& b) { b.putShort(-2); }, "FF FE"},
        {"int", [](MessageBuffer& b) { b.putInt(0x01020304); }, "01 02 03 04"},
        {"int min", [](MessageBuffer& b) { b.putInt(std::numeric_limits<int32_t>::min()); }, "80 00 00 00"},
        {"long -1", [](MessageBuffer& b) { b.putLong(-1); }, "FF FF FF FF FF FF FF FF"},
        {"long 2^32 + 2", [](MessageBuffer& b) { b.putLong((int64_t{1} << 32) + 2); },
         "00 00 00 01 00 00 00 02"},
        {"long max", [](MessageBuffer& b) { b.putLong(std::numeric_limits<int64_t>::max()); },
         "7F FF FF FF FF FF FF FF"},
        {"empty string", [](MessageBuffer& b) { b.putString(""); }, "00 00"},
        {"string counts bytes",
         [](MessageBuffer& b) {
             // The literal is split because b is a hex digit: written together, the escape would
             // run on as \xA0b. The prefix counts the three bytes, not the two characters.
             b.putString(
                 "\xC3\xA0"
                 "b");
         },
         "00 03 C3 A0 62"},
        {"byte array", [](MessageBuffer& b) { b.putByteArray("\x01\x02", 2); }, "00 02 01 02"},
        {"raw bytes", [](MessageBuffer& b) { b.putBytes("\x07\x08", 2); }, "07 08"},
        {"ping payload", [](MessageBuffer& b) { b.putString(" "); }, "00 01 20"},
    };
    for (const auto& c : cases) {
        // A fresh buffer for each row, so the expected hex starts at position 0.
        MessageBuffer b(1000);
        c.write(b);
        EXPECT_EQ(written(b), c.hex) << c.name;
    }
}

TEST(MessageBufferTest, WritesGrowPastTheStartingCapacity) {
    // Two bytes of room are too few even for the first int, so growth happens in the middle of a
    // run of writes and must keep what is already there.
    MessageBuffer b(2);
    b.putInt(0x0A0B0C0D);
    b.putString("hello");
    b.putLong(7);
    // 4 for the int, 2 + 5 for the prefixed string and 8 for the long.
    EXPECT_EQ(b.getPosition(), 4 + 7 + 8);
    EXPECT_GE(b.getCapacity(), b.getPosition());
    EXPECT_EQ(written(b), "0A 0B 0C 0D 00 05 68 65 6C 6C 6F 00 00 00 00 00 00 00 07");

    // Growth must also work from a capacity of zero, where merely doubling the old size would stay
    // at zero.
    MessageBuffer zero(0);
    zero.putByte(1);
    EXPECT_EQ(written(zero), "01");
}

TEST(MessageBufferTest, OverlongStringIsCutAtACharacterBoundary) {
    // 0xFFFF bytes would end inside the two-byte character placed across the limit.
    std::string s(0xFFFE, 'a');
    // The string is now 0x10000 bytes long, one more than a 16-bit prefix can express. Keeping
    // 0xFFFF bytes would leave a lone C3 at the end, so the cut goes back to 0xFFFE.
    s += "\xC3\xA0";
    MessageBuffer b(10);
    b.putString(s);
    MessageBuffer r(b.getData(), b.getPosition());
    EXPECT_EQ(r.getUnsignedShort(), 0xFFFE);
    EXPECT_EQ(b.getPosition(), 2 + 0xFFFE);
}

// One read from a fresh body. `value` is widened to 64 bits so that a single table holds every
// return type; string and byte rows return the length instead.
struct ReadCase {
    const char* name;
    const char* hex;
    std::function<int64_t(MessageBuffer&)> read;
    int64_t value;
    // Position after the read. A failed read leaves it where it was: for 00 05 41 42 even the two
    // prefix bytes that could be read are given back, so it stays 0.
    int position;
    bool failed;
};

TEST(MessageBufferTest, ReadsDecodeAndStayInside) {
    const ReadCase cases[] = {
        {"byte 0xFF is 255", "FF", [](MessageBuffer& b) { return b.getByte(); }, 255, 1, false},
        {"bool 1", "01", [](MessageBuffer& b) { return b.getBool(); }, 1, 1, false},
        {"bool 2 is false", "02", [](MessageBuffer& b) { return b.getBool(); }, 0, 1, false},
        {"short signed", "FF FE", [](MessageBuffer& b) { return b.getShort(); }, -2, 2, false},
        {"unsigned short", "FF FE", [](MessageBuffer& b) { return b.getUnsignedShort(); }, 65534, 2, false},
        {"int", "FF FF FF FE", [](MessageBuffer& b) { return b.getInt(); }, -2, 4, false},
        {"long high word first", "00 00 00 01 00 00 00 02", [](MessageBuffer& b) { return b.getLong(); },
         (int64_t{1} << 32) + 2, 8, false},
        {"long above 2^31", "00 00 00 00 80 00 00 00", [](MessageBuffer& b) { return b.getLong(); },
         int64_t{1} << 31, 8, false},
        {"byte past end", "", [](MessageBuffer& b) { return b.getByte(); }, 0, 0, true},
        {"bool past end", "", [](MessageBuffer& b) { return b.getBool(); }, 0, 0, true},
        {"short with one byte left", "12", [](MessageBuffer& b) { return b.getShort(); }, 0, 0, true},
        {"int with three bytes", "01 02 03", [](MessageBuffer& b) { return b.getInt(); }, 0, 0, true},
        {"long with seven bytes", "01 02 03 04 05 06 07", [](MessageBuffer& b) { return b.getLong(); }, 0, 0,
         true},
        {"string of 00 00", "00 00",
         [](MessageBuffer& b) { return static_cast<int64_t>(b.getString().size()); }, 0, 2, false},
        {"string longer than the body", "00 05 41 42",
         [](MessageBuffer& b) { return static_cast<int64_t>(b.getString().size()); }, 0, 0, true},
        {"bytes negative count", "01 02",
         [](MessageBuffer& b) { return static_cast<int64_t>(b.getBytes(-1).size()); }, 0, 0, true},
    };
    for (const auto& c : cases) {
        std::vector<char> bytes = hexBytes(c.hex);
        // The body is exactly as long as the hex, so a row with an empty string has no byte to
        // read at all.
        MessageBuffer b(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(c.read(b), c.value) << c.name;
        EXPECT_EQ(b.getPosition(), c.position) << c.name;
        EXPECT_EQ(b.failed(), c.failed) << c.name;
    }
}

TEST(MessageBufferTest, ShortWithOneByteLeftLeavesTheByteForTheNextRead) {
    std::vector<char> bytes = hexBytes("01 02 03");
    MessageBuffer b(bytes.data(), 3);
    EXPECT_EQ(b.getShort(), 0x0102);
    // One byte is left, so the short fails without using it up, and the getByte() below still gets
    // 3.
    EXPECT_EQ(b.getShort(), 0);
    EXPECT_EQ(b.getPosition(), 2);
    EXPECT_EQ(b.getByte(), 3);
    // The flag stays set although the read after the failure succeeded, so one check at the end
    // covers a whole series of reads.
    EXPECT_TRUE(b.failed());
}

TEST(MessageBufferTest, StringsAndArraysRoundTrip) {
    // The writes need 13 + 4 + 1 = 18 bytes, so the buffer also has to grow from 4 on the way.
    MessageBuffer w(4);
    w.putString("Ti\xE1\xBA\xBFn L\xC3\xAAn");
    // The length is passed separately because the first byte is zero and would end a C string.
    w.putByteArray("\x00\xFF", 2);
    w.putByte(1);
    MessageBuffer r(w.getData(), w.getPosition());
    EXPECT_EQ(r.getString(), "Ti\xE1\xBA\xBFn L\xC3\xAAn");
    // Starts at a value the call cannot leave by accident, which shows that getCharArray() sets
    // the count itself.
    int n = -1;
    std::vector<char> arr = r.getCharArray(n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(toHex(arr), "00 FF");
    EXPECT_TRUE(r.getBool());
    EXPECT_FALSE(r.failed());
}

TEST(MessageBufferTest, CharArrayLongerThanTheBodyReadsNothing) {
    std::vector<char> bytes = hexBytes("00 09 01 02");
    MessageBuffer b(bytes.data(), 4);
    int n = -1;
    // The prefix says 9 but two bytes follow. The count comes back as 0 and the position returns
    // to before the prefix.
    EXPECT_TRUE(b.getCharArray(n).empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(b.getPosition(), 0);
    EXPECT_TRUE(b.failed());
}

}  // namespace

// Bodies up to the inline room are held in the buffer itself; copies, moves and a write after
// the read keep the bytes and the position, on both sides of the limit.
TEST(MessageBufferTest, InlineAndArrayBodiesCopyMoveAndGrowAlike) {
    // The sizes lie around small powers of two and on both sides of the inline limit, where the
    // way the bytes are stored changes.
    for (int size : {0, 1, 3, 4, 7, 8, 15, 16, 17, 33, 127, MessageBuffer::kInlineBytes,
                     MessageBuffer::kInlineBytes + 1, 1000}) {
        std::vector<char> bytes(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(i * 7);
        MessageBuffer b(bytes.data(), size);
        ASSERT_EQ(b.getSize(), size);
        // Capacity reports the length of the body, not the inline room, also for bodies far below
        // the limit.
        ASSERT_EQ(b.getCapacity(), size);
        // Moves the position to 2, so the copies below have a position other than zero to carry
        // over.
        if (size >= 4) b.getShort();
        MessageBuffer copy(b);
        // Starts with storage of its own, which the assignment has to replace.
        MessageBuffer assigned(8);
        assigned = b;
        MessageBuffer moved(std::move(b));
        EXPECT_EQ(b.getSize(), 0) << size;
        for (MessageBuffer* m : {&copy, &assigned, &moved}) {
            ASSERT_EQ(m->getSize(), size);
            EXPECT_EQ(m->getPosition(), size >= 4 ? 2 : 0);
            EXPECT_EQ(std::vector<char>(m->getData(), m->getData() + size), bytes) << size;
            if (size >= 4) {
                // Byte 2 holds 2 * 7 = 14. This read also moves each buffer on to position 3.
                EXPECT_EQ(m->getByte(), 14) << size;
            }
        }
        // Writing on after a copied body keeps its bytes before the write.
        const int at = moved.getPosition();
        // Writing goes on at the read position: index 3 for bodies of four bytes or more, index 0
        // for shorter ones. For size 0 the buffer must grow first.
        moved.putByte(0x55);
        EXPECT_EQ(std::vector<char>(moved.getData(), moved.getData() + at),
                  std::vector<char>(bytes.begin(), bytes.begin() + at))
            << size;
        EXPECT_EQ(moved.getData()[at], 0x55) << size;
        MessageBuffer self(bytes.data(), size);
        // The reference makes it a true self-assignment without naming the same variable on both
        // sides, which compilers may warn about.
        MessageBuffer& alias = self;
        self = alias;
        EXPECT_EQ(std::vector<char>(self.getData(), self.getData() + size), bytes) << size;
    }
}
