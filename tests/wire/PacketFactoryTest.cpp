/*
 * Tests the path between packets and the byte stream: packing into frames, measuring a frame from
 * its first bytes, cutting a stream into frames and decoding each into a packet, inflating where
 * the flags say so. A frame is a flag byte, a big-endian length of two or four bytes, then the
 * body. The accumulator finds where frames end and the factory decodes them, so later tests chain
 * the two and split the stream at many points. Limits on length and inflated size are checked on
 * both sides.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "WireBytes.h"
#include "com/security/network/PacketFactory.h"

namespace {

// zlib (windowBits 15) or gzip (31) stream of `data`.
std::vector<char> deflateBytes(const std::vector<char>& data, int windowBits) {
    z_stream zs;
    // zlib reads the allocator fields during init; zero there selects its own allocator.
    std::memset(&zs, 0, sizeof zs);
    EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound() needs the initialised stream. With that much room a single deflate() call
    // with Z_FINISH reaches the end of the stream.
    std::vector<char> out(deflateBound(&zs, data.size()) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // total_out is the real length; the rest of the array was only spare room.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Builds a frame by hand, so tests can make ones the packer would not. The flags are taken as
// given: the body must already be compressed if 0x20 is set, and a body too long for the short
// field needs 0x08 from the caller.
std::vector<char> frameOf(uint8_t flags, const std::vector<char>& body) {
    std::vector<char> f;
    f.push_back(static_cast<char>(flags));
    const uint32_t n = static_cast<uint32_t>(body.size());
    // With 0x08 set the length takes four bytes instead of two, so a body of 5 gives 00 00 00 05
    // rather than 00 05.
    if (flags & 0x08) {
        f.push_back(static_cast<char>(n >> 24));
        f.push_back(static_cast<char>(n >> 16));
    }
    f.push_back(static_cast<char>(n >> 8));
    f.push_back(static_cast<char>(n));
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

// The base value is 0x90; the first argument adds 0x08 for the long length field and the second
// adds 0x20 for a compressed body.
TEST(PacketFactoryTest, GenHeader) {
    EXPECT_EQ(PacketFactory::genHeader(false, false), 0x90);
    EXPECT_EQ(PacketFactory::genHeader(true, false), 0x98);
    EXPECT_EQ(PacketFactory::genHeader(false, true), 0xB0);
    EXPECT_EQ(PacketFactory::genHeader(true, true), 0xB8);
}

TEST(PacketFactoryTest, PackedFramesAreByteExact) {
    struct Case {
        const char* name;
        int controller;
        int command;
        std::string payloadString;  // written with putString when not null-marked
        bool hasPayload;
        const char* frame;
    };
    const Case cases[] = {
        {"hello", 0, 0, "", false, "90 00 03 00 00 00"},
        {"ping", 0, 50, " ", true, "90 00 06 00 00 32 00 01 20"},
        {"player info request without payload", 1, 1001, "", false, "90 00 03 01 03 E9"},
        {"login with a token", 1, 1, "ab", true, "90 00 07 01 00 01 00 02 61 62"},
    };
    for (const auto& c : cases) {
        CPacket p(1000);
        p.controllerId = c.controller;
        p.commandId = static_cast<int16_t>(c.command);
        if (c.hasPayload) p.buffer.putString(c.payloadString);
        p.pack();
        std::vector<char> frame = PacketFactory::packPacket(p);
        EXPECT_EQ(toHex(frame), c.frame) << c.name;
        // Six bytes surround the payload: flags, two of length, one of controller and two of
        // command. Ping has 3 bytes of payload and makes 9. An outgoing header carries no error
        // code, unlike the one a client receives.
        EXPECT_EQ(static_cast<int>(frame.size()), p.getSize() + 6) << c.name;
    }
}

TEST(PacketFactoryTest, BodyTooLongForTheShortFieldUsesTheLongOne) {
    CPacket p(10);
    p.commandId = 8400;
    // With the three header bytes the body is 40003 bytes, or 0x9C43, which is above 0x7FFF and
    // would turn negative in the signed short field. Command 8400 is 20 D0.
    std::string big(40000, 'x');
    p.buffer.putBytes(big.data(), static_cast<int>(big.size()));
    std::vector<char> frame = PacketFactory::packPacket(p);
    // Three bytes of header in the body, and five in front of it for the flags and the long
    // length.
    ASSERT_EQ(frame.size(), 40000u + 3 + 5);
    EXPECT_EQ(toHex(frame.data(), 8), "98 00 00 9C 43 01 20 D0");
    EXPECT_EQ(PacketFactory::getValidSize(frame.data(), frame.size()), static_cast<int64_t>(frame.size()));
}

TEST(PacketFactoryTest, ValidSize) {
    struct Case {
        const char* hex;
        // Size of the whole frame, length field included: 90 00 05 gives 1 + 2 + 5 = 8, and 98 00
        // 00 00 05 gives 1 + 4 + 5 = 10. Otherwise it is one of the two special values.
        int64_t size;
    };
    const Case cases[] = {
        {"", PacketFactory::kIncomplete},
        {"90", PacketFactory::kIncomplete},
        {"90 00", PacketFactory::kIncomplete},
        {"90 00 05", 8},
        {"90 00 00", 3},
        {"90 7F FF", 0x7FFF + 3},
        {"98 00 00 00", PacketFactory::kIncomplete},
        {"98 00 00 00 05", 10},
        {"98 00 40 00 00", 4 * 1024 * 1024 + 5},
        {"98 00 40 00 01", PacketFactory::kInvalid},
        {"98 7F FF FF FF", PacketFactory::kInvalid},
        {"98 80 00 00 00", PacketFactory::kInvalid},
        {"90 80 00", PacketFactory::kInvalid},
        {"90 FF FD", PacketFactory::kInvalid},
        {"90 FF FF", PacketFactory::kInvalid},
        {"B0 00 07 78", 10},
    };
    for (const auto& c : cases) {
        std::vector<char> b = hexBytes(c.hex);
        // The size is known as soon as the length field is complete, before the body arrives. A
        // negative length must be refused before the prefix is added: FF FD is -3, and adding 3
        // would give a frame of size 0.
        EXPECT_EQ(PacketFactory::getValidSize(b.data(), b.size()), c.size) << c.hex;
    }
}

TEST(PacketFactoryTest, AnalyzeReadsTheServerHeader) {
    // The body is six bytes: controller 01, command 03 E9, error code 05 and the payload AA BB.
    std::vector<char> frame = hexBytes("90 00 06 01 03 E9 05 AA BB");
    PacketFactory::FrameError err;
    auto p = PacketFactory::analyzeData(frame.data(), frame.size(), &err);
    ASSERT_TRUE(p);
    EXPECT_EQ(err, PacketFactory::FrameError::None);
    EXPECT_EQ(p->controllerId, 1);
    EXPECT_EQ(p->commandId, 1001);
    EXPECT_EQ(p->errorCode, 5);
    EXPECT_TRUE(p->isHeaderParsed());
    p->parseHeader();  // a receiver's own call must not take payload bytes for a header
    EXPECT_EQ(p->buffer.getPosition(), 4);
    // The flags and length field are not part of the packet; only the body counts.
    EXPECT_EQ(p->getCapacity(), 6);
    EXPECT_EQ(p->buffer.getByte(), 0xAA);
}

TEST(PacketFactoryTest, CompressedBodiesInflate) {
    const std::vector<char> body = hexBytes("00 00 32 00 00 01 20");
    // The frame flags say only that the body is compressed, so the decoder has to tell zlib from
    // gzip by the stream itself.
    for (int windowBits : {15, 31}) {
        std::vector<char> z = deflateBytes(body, windowBits);
        for (uint8_t flags : {uint8_t{0xB0}, uint8_t{0xB8}}) {
            std::vector<char> frame = frameOf(flags, z);
            auto p = PacketFactory::analyzeData(frame.data(), frame.size());
            ASSERT_TRUE(p) << windowBits << " " << int{flags};
            EXPECT_EQ(p->controllerId, 0);
            EXPECT_EQ(p->commandId, 50);
            EXPECT_EQ(p->errorCode, 0);
            // The packet holds the inflated body with its header, so the payload starts at offset
            // 4.
            EXPECT_EQ(toHex(p->getData() + 4, static_cast<size_t>(p->getCapacity() - 4)), "00 01 20");
        }
    }
}

TEST(PacketFactoryTest, LargeCompressedBodyInflatesAcrossChunks) {
    std::vector<char> body = hexBytes("01 03 EC 00");
    // The bytes repeat every 256, so the body shrinks to a small part of its size and the output
    // has to grow far beyond the length of the input.
    for (int i = 0; i < 300000; ++i) body.push_back(static_cast<char>(i * 7));
    std::vector<char> frame = frameOf(0xB8, deflateBytes(body, 15));
    auto p = PacketFactory::analyzeData(frame.data(), frame.size());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->getCapacity(), static_cast<int>(body.size()));
    EXPECT_EQ(std::memcmp(p->getData(), body.data(), body.size()), 0);
}

TEST(PacketFactoryTest, BadFramesFailWithAReason) {
    using E = PacketFactory::FrameError;
    std::vector<char> zlibPing = deflateBytes(hexBytes("00 00 32 00 00 01 20"), 15);
    // A zlib stream ends with a four-byte checksum. Without its last three bytes all the data can
    // still be decoded, but the end of the stream is never reached, and that must count as a
    // failure.
    std::vector<char> truncatedZ(zlibPing.begin(), zlibPing.end() - 3);
    // Zeros shrink to a tiny fraction, so the frame length passes its own limit and only the cap
    // on inflated size can stop this body.
    std::vector<char> bomb(17u * 1024u * 1024u, 0);
    struct Case {
        const char* name;
        std::vector<char> frame;
        // The reason tells how far decoding came: the bytes do not hold the declared length, the
        // body does not inflate, or the resulting body is under four bytes. A negative length is
        // reported as Truncated here, where getValidSize() answers kInvalid.
        E error;
    };
    const Case cases[] = {
        {"garbage compressed body", frameOf(0xB0, hexBytes("01 02 03 04 05")), E::Inflate},
        {"empty compressed body", frameOf(0xB0, {}), E::Inflate},
        {"truncated zlib stream", frameOf(0xB0, truncatedZ), E::Inflate},
        {"inflates past 16 MiB", frameOf(0xB8, deflateBytes(bomb, 15)), E::Inflate},
        {"body shorter than the header", frameOf(0x90, hexBytes("01 03 E9")), E::ShortBody},
        {"empty body", frameOf(0x90, {}), E::ShortBody},
        {"compressed short body", frameOf(0xB0, deflateBytes(hexBytes("01"), 15)), E::ShortBody},
        {"length longer than the bytes", hexBytes("90 00 09 01 03 E9 00"), E::Truncated},
        {"negative length", hexBytes("90 80 00 01 03 E9 00"), E::Truncated},
    };
    for (const auto& c : cases) {
        E err = E::None;
        EXPECT_FALSE(PacketFactory::analyzeData(c.frame.data(), c.frame.size(), &err)) << c.name;
        EXPECT_EQ(err, c.error) << c.name;
    }
}

TEST(PacketFactoryTest, InflateStopsExactlyAtTheCap) {
    std::vector<char> data(1000, 'a');
    std::vector<char> z = deflateBytes(data, 15);
    std::vector<char> out;
    // The cap is inclusive: 1000 bytes are allowed under a cap of 1000.
    EXPECT_TRUE(PacketFactory::inflateBody(reinterpret_cast<const uint8_t*>(z.data()), z.size(), out, 1000));
    EXPECT_EQ(out.size(), 1000u);
    // `out` still holds the 1000 bytes of the call before, so finding it empty afterwards shows
    // that a failure clears it.
    EXPECT_FALSE(PacketFactory::inflateBody(reinterpret_cast<const uint8_t*>(z.data()), z.size(), out, 999));
    EXPECT_TRUE(out.empty());
}

// The input may lie in the output array itself (a frame inflated into its own array): whether
// the inflated bytes fit its room or not, they come out whole; a broken stream leaves it empty.
TEST(PacketFactoryTest, InflatesOverItsOwnInput) {
    struct Row {
        const char* name;
        size_t plain;
        size_t room;  // capacity of the array holding the stream
        bool broken;
    };
    const Row rows[] = {
        {"fits the room", 40, 4096, false},
        {"larger than the room", 50000, 0, false},
        {"broken stream", 40, 4096, true},
    };
    for (const Row& row : rows) {
        std::vector<char> plain(row.plain);
        for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 31 % 251);
        std::vector<char> z = deflateBytes(plain, 15);
        // Flipping bits in the middle spoils either the compressed data or the checksum over the
        // result, so the failure may come only after some output was produced.
        if (row.broken) z[z.size() / 2] ^= 0x55;
        std::vector<char> array;
        // Reserving comes before the copy, so the stream sits in an array that already has the
        // spare room. With 0 the array is only about as large as the stream, and 50000 bytes force
        // it to grow while its content is still being read.
        array.reserve(row.room);
        array.assign(z.begin(), z.end());
        // Input pointer and output vector are the same array, so output must not overwrite
        // compressed bytes that are still unread.
        const bool ok =
            PacketFactory::inflateBody(reinterpret_cast<const uint8_t*>(array.data()), array.size(), array);
        EXPECT_EQ(ok, !row.broken) << row.name;
        if (row.broken)
            EXPECT_TRUE(array.empty()) << row.name;
        else
            EXPECT_EQ(array, plain) << row.name;
    }
}

TEST(PacketFactoryTest, BitHelpers) {
    char a[6] = {};
    int i = 0;
    // The index is taken by reference and moved on by each write, 2 and then 4, which gives the 6
    // checked below. The getters take a plain offset.
    PacketFactory::putShortAt(a, i, -2);
    PacketFactory::putIntAt(a, i, 0x01020304);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(PacketFactory::getShortAt(a, 0), -2);
    EXPECT_EQ(PacketFactory::getIntAt(a, 2), 0x01020304);
    unsigned char b = 0;
    // Bits are numbered from the lowest, and getBit() returns 0 or 1, not the mask.
    PacketFactory::setBit(b, 5, true);
    EXPECT_EQ(PacketFactory::getBit(b, 5), 1);
    PacketFactory::setBit(b, 5, false);
    EXPECT_EQ(b, 0);
}

}  // namespace

namespace {

using Next = FrameAccumulator::Next;

// Three frames back to back (two short length fields, one long) and each on its own.
const char* const kThreeFrames = "90 00 06 00 00 32 00 01 20  90 00 03 00 00 00  98 00 00 00 04 01 03 E9 07";
// The expected cuts of kThreeFrames, 9 + 6 + 9 = 24 bytes. The two must be changed together.
std::vector<std::string> threeFrames() {
    return {"90 00 06 00 00 32 00 01 20", "90 00 03 00 00 00", "98 00 00 00 04 01 03 E9 07"};
}

// Takes frames until next() answers anything else. NeedMore and Invalid both end the loop, so a
// caller who cares which it was has to check separately.
std::vector<std::string> cutAll(FrameAccumulator& acc) {
    std::vector<std::string> frames;
    std::vector<char> f;
    while (acc.next(f) == Next::Frame) frames.push_back(toHex(f));
    return frames;
}

TEST(FrameAccumulatorTest, SplitAtEveryByteGivesTheSameFrames) {
    const std::vector<char> stream = hexBytes(kThreeFrames);
    const std::vector<std::string> expected = threeFrames();
    // Both ends are included, so an empty first or second append is covered as well as cuts inside
    // a length field.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameAccumulator acc;
        acc.append(stream.data(), cut);
        std::vector<std::string> got = cutAll(acc);
        acc.append(stream.data() + cut, stream.size() - cut);
        std::vector<std::string> rest = cutAll(acc);
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, expected) << "cut at " << cut;
        // Every byte belonged to some frame, so nothing may be left over.
        EXPECT_EQ(acc.buffered(), 0u);
    }
    FrameAccumulator bytewise;
    std::vector<std::string> got;
    for (char c : stream) {
        bytewise.append(&c, 1);
        std::vector<std::string> more = cutAll(bytewise);
        got.insert(got.end(), more.begin(), more.end());
    }
    EXPECT_EQ(got, expected);
}

// Views of every frame still waiting, as the network thread takes them.
std::vector<std::string> cutViews(FrameAccumulator& acc) {
    // Each view is turned into text before next() is called again, so no pointer is used after the
    // accumulator has moved on.
    std::vector<std::string> frames;
    const char* f = nullptr;
    size_t n = 0;
    while (acc.next(f, n) == Next::Frame) frames.push_back(toHex(std::vector<char>(f, f + n)));
    return frames;
}

// Lent reads are reused by the network thread once the accumulator asks for more: whatever it
// kept of an unfinished frame must be its own copy. Every split, lent or appended.
TEST(FrameAccumulatorTest, LentReadsGiveTheSameFramesAndMayBeReused) {
    const std::vector<char> stream = hexBytes(kThreeFrames);
    const std::vector<std::string> expected = threeFrames();
    // Road 0 lends both reads, road 1 lends the first and appends the second, road 2 appends the
    // first and lends the second. The mixed roads check that a remainder from one kind of read
    // joins up with the other.
    for (int road = 0; road < 3; ++road) {
        for (size_t cut = 0; cut <= stream.size(); ++cut) {
            FrameAccumulator acc;
            std::vector<char> read(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut));
            if (road == 2)
                acc.append(read.data(), read.size());
            else
                acc.lend(read.data(), read.size());
            std::vector<std::string> got = cutViews(acc);
            // By now cutViews() has run until next() wanted more, so the accumulator must already
            // hold its own copy of the remainder. If it still pointed here, the rest of the frame
            // would come out as 5A bytes.
            std::fill(read.begin(), read.end(), '\x5A');  // the next read lands in the same buffer
            read.assign(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end());
            if (road == 1)
                acc.append(read.data(), read.size());
            else
                acc.lend(read.data(), read.size());
            std::vector<std::string> rest = cutViews(acc);
            got.insert(got.end(), rest.begin(), rest.end());
            EXPECT_EQ(got, expected) << "road " << road << ", cut at " << cut;
            EXPECT_EQ(acc.buffered(), 0u);
        }
    }
    FrameAccumulator bytewise;
    std::vector<std::string> got;
    for (char c : stream) {
        // This variable ends with each turn of the loop, so a kept pointer to it would be dangling
        // at the next byte.
        char read = c;
        bytewise.lend(&read, 1);
        std::vector<std::string> more = cutViews(bytewise);
        got.insert(got.end(), more.begin(), more.end());
    }
    EXPECT_EQ(got, expected);
}

TEST(FrameAccumulatorTest, WholeLentFramesAreCutWhereTheyLie) {
    const std::vector<char> read = hexBytes("90 00 04 00 00 01 00  90 00 04 00 00 02 00  90 00");
    FrameAccumulator acc;
    acc.lend(read.data(), read.size());
    const char* f = nullptr;
    size_t n = 0;
    ASSERT_EQ(acc.next(f, n), Next::Frame);
    // The view points into the lent read itself, which shows that a whole frame is handed out
    // without copying.
    EXPECT_EQ(f, read.data());
    ASSERT_EQ(acc.next(f, n), Next::Frame);
    EXPECT_EQ(f, read.data() + 7);
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(acc.next(f, n), Next::NeedMore);
    // The trailing 90 00 is too short even for a length field, so it waits for more.
    EXPECT_EQ(acc.buffered(), 2u);
    // A read lent while another is still being cut: what is left of the first is kept.
    const std::vector<char> second = hexBytes("04 00 00 03");
    const std::vector<char> third = hexBytes("00 90 80 00 01");
    acc.lend(second.data(), second.size());
    // The third frame now lies in three pieces, 90 00, then 04 00 00 03, then 00, and has to be
    // joined before it can be handed out. After it comes 90 80 00, a negative length.
    acc.lend(third.data(), third.size());
    ASSERT_EQ(acc.next(f, n), Next::Frame);
    EXPECT_EQ(toHex(std::vector<char>(f, f + n)), "90 00 04 00 00 03 00");
    EXPECT_EQ(acc.next(f, n), Next::Invalid);
    // Asking again gives the same answer: once a length is invalid there is no telling where the
    // next frame would begin.
    EXPECT_EQ(acc.next(f, n), Next::Invalid);
}

TEST(FrameAccumulatorTest, InvalidLengthStopsTheStream) {
    FrameAccumulator acc;
    std::vector<char> bytes = hexBytes("90 00 03 00 00 00  90 80 00 01");
    acc.append(bytes.data(), bytes.size());
    std::vector<char> f;
    // The good frame in front of the bad length is still delivered.
    EXPECT_EQ(acc.next(f), Next::Frame);
    EXPECT_EQ(acc.next(f), Next::Invalid);
    EXPECT_EQ(acc.next(f), Next::Invalid);
}

TEST(FrameAccumulatorTest, ManyFramesInOneBurstComeOutInOrder) {
    std::vector<char> burst;
    for (int i = 0; i < 1000; ++i) {
        CPacket p(8);
        p.commandId = 7;
        p.buffer.putInt(i);
        std::vector<char> f = PacketFactory::packPacket(p);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    FrameAccumulator acc;
    // Each frame is 10 bytes, so the half point at 5000 falls between two frames. This test is
    // about number and order; split frames are covered above.
    acc.append(burst.data(), burst.size() / 2);
    std::vector<char> f;
    int n = 0;
    auto drain = [&] {
        while (acc.next(f) == Next::Frame) {
            // ASSERT_EQ returns from the lambda alone, and needs it to return void.
            ASSERT_EQ(f.size(), 10u);
            // The int follows three bytes of flags and length and three of header, hence offset 6.
            EXPECT_EQ(PacketFactory::getIntAt(f.data(), 6), n);
            ++n;
        }
    };
    drain();
    acc.append(burst.data() + burst.size() / 2, burst.size() - burst.size() / 2);
    drain();
    EXPECT_EQ(n, 1000);
}

}  // namespace

namespace {

// A chat body with error code 3: "Nguoi choi", then 5,000,000,000.
std::vector<char> chatBody() {
    // The header is written by hand because an incoming one has the error code as a fourth byte,
    // which packPacket() does not write. The body is 4 + 12 + 8 = 24 bytes, and the long is above
    // 2^32, so both of its halves carry a value.
    MessageBuffer payload(64);
    payload.putByte(1);
    payload.putShort(8400);
    payload.putByte(3);
    payload.putString("Nguoi choi");
    payload.putLong(5000000000LL);
    return std::vector<char>(payload.getData(), payload.getData() + payload.getPosition());
}

// The network thread's road: the stream cut in reads of any size, each frame moved into its
// packet. Plain and compressed, short and long length fields, every split point.
TEST(MovedFrameTest, SplitStreamsDecodeTheSameFields) {
    const std::vector<char> body = chatBody();
    std::vector<char> stream;
    // The four frames cover both length fields, each with a plain and a compressed body; the
    // compressed one is zlib behind the short field and gzip behind the long.
    for (uint8_t flags : {uint8_t{0x90}, uint8_t{0x98}, uint8_t{0xB0}, uint8_t{0xB8}}) {
        const std::vector<char> f =
            frameOf(flags, (flags & 0x20) ? deflateBytes(body, flags & 0x08 ? 31 : 15) : body);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameAccumulator acc;
        std::vector<char> frame;
        int decoded = 0;
        for (auto [from, to] : {std::pair<size_t, size_t>{0, cut}, {cut, stream.size()}}) {
            acc.append(stream.data() + from, to - from);
            while (acc.next(frame) == Next::Frame) {
                auto p = PacketFactory::analyzeData(std::move(frame));
                // The frame was moved from, which leaves a vector valid but with unspecified
                // content. Clearing gives next() a known empty one to fill.
                frame.clear();
                ASSERT_TRUE(p) << "cut at " << cut;
                EXPECT_EQ(p->commandId, 8400);
                EXPECT_EQ(p->errorCode, 3);
                // The packet reads its own body, whatever surrounded it in the frame.
                ASSERT_EQ(p->getCapacity(), static_cast<int>(body.size()));
                EXPECT_EQ(std::memcmp(p->getData(), body.data(), body.size()), 0);
                EXPECT_EQ(p->buffer.getString(), "Nguoi choi");
                EXPECT_EQ(p->buffer.getLong(), 5000000000LL);
                EXPECT_FALSE(p->readFailed());
                // One read past the last field must fail. If the buffer still reached into the
                // surrounding frame or stream, it could find another byte here.
                p->buffer.getByte();
                EXPECT_TRUE(p->readFailed());
                ++decoded;
            }
        }
        // Without this count a cut that loses frames would pass, since the checks above run only
        // for frames that come out.
        EXPECT_EQ(decoded, 4) << "cut at " << cut;
    }
}

// The same stream through the network thread's own road: reads lent, each frame decoded into a
// packet held by value, which a later frame may reuse.
TEST(MovedFrameTest, SplitStreamsDecodeTheSameFieldsIntoHeldPackets) {
    std::vector<char> body = chatBody();
    // The copy has to be taken before the resize below. The longer body starts with the same 24
    // bytes, so the same reads work on both and the padding is never reached by them.
    const std::vector<char> small = body;
    body.resize(static_cast<size_t>(MessageBuffer::kInlineBytes) + 1, '\x07');  // past the inline room
    std::vector<char> stream;
    const std::vector<char>* bodies[] = {&small, &body};
    for (const std::vector<char>* b : bodies) {
        for (uint8_t flags : {uint8_t{0x90}, uint8_t{0x98}, uint8_t{0xB0}, uint8_t{0xB8}}) {
            const std::vector<char> f =
                frameOf(flags, (flags & 0x20) ? deflateBytes(*b, flags & 0x08 ? 31 : 15) : *b);
            stream.insert(stream.end(), f.begin(), f.end());
        }
    }
    // Steps of three instead of one keep the number of runs down, as the stream is far longer
    // here.
    for (size_t cut = 0; cut <= stream.size(); cut += 3) {
        FrameAccumulator acc;
        // Lives across all frames of one cut, so each move into it has to replace what the frame
        // before left, including the change from a short body to a long one.
        CPacket held;
        int decoded = 0;
        for (auto [from, to] : {std::pair<size_t, size_t>{0, cut}, {cut, stream.size()}}) {
            std::vector<char> read(stream.begin() + static_cast<std::ptrdiff_t>(from),
                                   stream.begin() + static_cast<std::ptrdiff_t>(to));
            acc.lend(read.data(), read.size());
            const char* f = nullptr;
            size_t n = 0;
            while (acc.next(f, n) == Next::Frame) {
                CPacket p;
                ASSERT_TRUE(PacketFactory::decode(f, n, p)) << "cut at " << cut;
                // The stream holds the four frames with the small body first, then the four with
                // the long one.
                const std::vector<char>& want = decoded < 4 ? small : body;
                EXPECT_EQ(p.commandId, 8400);
                EXPECT_EQ(p.errorCode, 3);
                ASSERT_EQ(p.getCapacity(), static_cast<int>(want.size()));
                EXPECT_EQ(std::memcmp(p.getData(), want.data(), want.size()), 0);
                // Moved as the receive queue moves it; the copy reads on from the same place.
                held = std::move(p);
                // A packet that was moved from reports an empty body, so it cannot be read by
                // mistake as if it still had one.
                EXPECT_EQ(p.getCapacity(), 0);
                EXPECT_EQ(held.buffer.getString(), "Nguoi choi");
                // Copied after the string was read, so the copy must carry the position too. Both
                // then read the same long, which shows that their positions are independent.
                CPacket copy = held;
                EXPECT_EQ(copy.buffer.getLong(), 5000000000LL);
                EXPECT_EQ(held.buffer.getLong(), 5000000000LL);
                ++decoded;
            }
            // Runs once next() has asked for more, so anything kept for the second half must have
            // been copied out of this read.
            std::fill(read.begin(), read.end(), '\x5A');
        }
        EXPECT_EQ(decoded, 8) << "cut at " << cut;
    }
}

TEST(MovedFrameTest, AFailedDecodeLeavesAnEmptyPacket) {
    CPacket p;
    // Controller 2, command 03 EC or 1004, error code 4 and one payload byte, 09.
    const std::vector<char> good = hexBytes("90 00 05 02 03 EC 04 09");
    ASSERT_TRUE(PacketFactory::decode(good.data(), good.size(), p));
    EXPECT_EQ(p.controllerId, 2);
    EXPECT_EQ(p.commandId, 1004);
    EXPECT_EQ(p.errorCode, 4);
    struct Row {
        const char* name;
        std::vector<char> frame;
        PacketFactory::FrameError error;
    };
    const Row rows[] = {
        {"truncated", hexBytes("90 00 05 02 03 EC"), PacketFactory::FrameError::Truncated},
        {"body shorter than its header", hexBytes("90 00 03 01 03 EC"), PacketFactory::FrameError::ShortBody},
        {"not a deflate stream", hexBytes("B0 00 04 01 02 03 04"), PacketFactory::FrameError::Inflate},
        {"inflates to less than a header", frameOf(0xB0, deflateBytes(hexBytes("01 03"), 15)),
         PacketFactory::FrameError::ShortBody},
    };
    for (const Row& row : rows) {
        // Fills the packet again before each row, so the zeros checked below come from the failed
        // decode and not from an earlier one.
        ASSERT_TRUE(PacketFactory::decode(good.data(), good.size(), p));
        PacketFactory::FrameError error = PacketFactory::FrameError::None;
        EXPECT_FALSE(PacketFactory::decode(row.frame.data(), row.frame.size(), p, &error)) << row.name;
        EXPECT_EQ(error, row.error) << row.name;
        EXPECT_EQ(p.getCapacity(), 0) << row.name;
        EXPECT_EQ(p.commandId, 0) << row.name;
        EXPECT_EQ(p.buffer.getByte(), 0) << row.name;
        // Reading on from the emptied packet yields 0 and sets the failure flag, so a receiver
        // that missed the false result still cannot see old data.
        EXPECT_TRUE(p.readFailed()) << row.name;
    }
    EXPECT_FALSE(PacketFactory::decode(nullptr, 0, p));
}

// A body of exactly 4 MiB is a frame; one byte more ends the stream. An inflated body of
// exactly 16 MiB is a packet, one byte more is refused, however wrong the first size guess.
TEST(MovedFrameTest, CapsHoldOnTheMovedRoad) {
    std::vector<char> body = hexBytes("01 03 EC 00");
    // The limit is on the body with its header, so the four bytes written above are part of the 4
    // MiB.
    body.resize(static_cast<size_t>(PacketFactory::kMaxBodyLength), 'x');
    std::vector<char> frame = frameOf(0x98, body);
    EXPECT_EQ(PacketFactory::getValidSize(frame.data(), frame.size()), static_cast<int64_t>(frame.size()));
    auto p = PacketFactory::analyzeData(std::move(frame));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getCapacity(), PacketFactory::kMaxBodyLength);
    body.push_back('x');
    // `frame` was moved into the packet, so it is built anew from the body that is now one byte
    // longer.
    frame = frameOf(0x98, body);
    EXPECT_EQ(PacketFactory::getValidSize(frame.data(), frame.size()), PacketFactory::kInvalid);

    struct Row {
        const char* name;
        size_t inflated;
        int windowBits;
        bool ok;
    };
    const Row rows[] = {
        {"zlib, exactly the cap", PacketFactory::kMaxInflatedLength, 15, true},
        {"zlib, one past the cap", PacketFactory::kMaxInflatedLength + 1, 15, false},
        {"gzip, exactly the cap", PacketFactory::kMaxInflatedLength, 31, true},
        {"gzip, one past the cap", PacketFactory::kMaxInflatedLength + 1, 31, false},
    };
    for (const Row& row : rows) {
        std::vector<char> plain = hexBytes("01 03 EC 00");
        // The cap counts the whole inflated body, header included. A run of one letter compresses
        // so well that the frame stays far below its own 4 MiB limit, and only the inflate cap
        // decides.
        plain.resize(row.inflated, 'z');
        PacketFactory::FrameError err = PacketFactory::FrameError::None;
        const std::vector<char> compressed = frameOf(0xB8, deflateBytes(plain, row.windowBits));
        CPacket held;
        PacketFactory::FrameError heldErr = PacketFactory::FrameError::None;
        EXPECT_EQ(PacketFactory::decode(compressed.data(), compressed.size(), held, &heldErr), row.ok)
            << row.name;
        // A refused body leaves nothing behind, not even the first 16 MiB that were within the
        // cap.
        EXPECT_EQ(static_cast<size_t>(held.getCapacity()), row.ok ? row.inflated : 0) << row.name;
        if (!row.ok) {
            EXPECT_EQ(heldErr, PacketFactory::FrameError::Inflate) << row.name;
        }
        // `compressed` is const and cannot be moved from, so a temporary copy is passed to reach
        // the same call that takes over a frame.
        auto q = PacketFactory::analyzeData(std::vector<char>(compressed), &err);
        EXPECT_EQ(q != nullptr, row.ok) << row.name;
        if (q) {
            EXPECT_EQ(static_cast<size_t>(q->getCapacity()), row.inflated) << row.name;
            // The last byte shows that the body was filled to its end and not merely sized.
            EXPECT_EQ(q->getData()[row.inflated - 1], 'z') << row.name;
        } else {
            EXPECT_EQ(err, PacketFactory::FrameError::Inflate) << row.name;
        }
    }
}

}  // namespace
