/*
 * Packs generated data with zlib and checks that eng::inflateBuffer restores it, rejects damaged
 * input and respects its output limit. deflateBytes and pattern supply repeatable input in zlib or
 * gzip form. A failed call must return false and leave the output empty, whatever it held before.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Inflate.h"

namespace {

enum class Wrapper { Zlib, Gzip };

std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& plain, Wrapper wrapper) {
    z_stream zs{};
    // 15 is the largest window, and adding 16 tells zlib to write a gzip header and trailer in
    // place of the zlib ones.
    const int bits = wrapper == Wrapper::Gzip ? 15 + 16 : 15;
    EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, bits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs an initialised stream. With this much room a single deflate call with
    // Z_FINISH can complete, so no output loop is needed.
    std::vector<uint8_t> out(deflateBound(&zs, plain.size()) + 64);
    zs.next_in = const_cast<Bytef*>(plain.data());
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    uint32_t x = 12345;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        // Takes the upper bits because the low bits of such a generator repeat after short
        // periods. The result is one of seven letters, a to g, and the fixed start value makes it
        // the same on every run.
        b = static_cast<uint8_t>((x >> 16) % 7 + 'a');  // compressible but not trivial
    }
    return v;
}

TEST(Inflate, ZlibAndGzipRoundTripAcrossChunkSizes) {
    // Sizes around the first 20480-byte chunk and its doublings.
    const size_t sizes[] = {1, 20479, 20480, 20481, 40961, 300000};
    for (Wrapper w : {Wrapper::Zlib, Wrapper::Gzip}) {
        for (size_t n : sizes) {
            const std::vector<uint8_t> plain = pattern(n);
            const std::vector<uint8_t> packed = deflateBytes(plain, w);
            std::vector<uint8_t> out;
            ASSERT_TRUE(eng::inflateBuffer(packed.data(), packed.size(), out)) << n;
            EXPECT_EQ(out, plain) << n;
        }
    }
}

TEST(Inflate, BrokenTruncatedOrEmptyInputFailsWithEmptyOutput) {
    const std::vector<uint8_t> packed = deflateBytes(pattern(50000), Wrapper::Zlib);
    const std::vector<uint8_t> gz = deflateBytes(pattern(50000), Wrapper::Gzip);
    std::vector<uint8_t> corrupt = packed;
    corrupt[corrupt.size() / 2] ^= 0xff;
    corrupt[corrupt.size() / 2 + 1] ^= 0x5a;
    std::vector<uint8_t> badCheck = gz;
    // A gzip stream ends with four CRC bytes and four length bytes, so the sixth byte from the end
    // lies in the CRC. The body still unpacks fully and only the check can fail.
    badCheck[badCheck.size() - 6] ^= 1;  // gzip CRC

    struct Row {
        const char* what;
        std::vector<uint8_t> input;
    } rows[] = {
        {"truncated zlib", std::vector<uint8_t>(packed.begin(), packed.begin() + packed.size() / 2)},
        {"truncated gzip", std::vector<uint8_t>(gz.begin(), gz.end() - 4)},
        {"corrupt body", corrupt},
        {"bad gzip crc", badCheck},
        {"not compressed", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
    };
    for (const auto& row : rows) {
        // Starts with content so that an output left untouched on failure is noticed.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(eng::inflateBuffer(row.input.data(), row.input.size(), out)) << row.what;
        EXPECT_TRUE(out.empty()) << row.what;
    }
}

TEST(Inflate, CapIsExactAndABombFailsFast) {
    const std::vector<uint8_t> plain = pattern(100000);
    const std::vector<uint8_t> packed = deflateBytes(plain, Wrapper::Zlib);
    std::vector<uint8_t> out;
    EXPECT_TRUE(eng::inflateBuffer(packed.data(), packed.size(), out, plain.size()));
    EXPECT_EQ(out.size(), plain.size());
    // The limit is inclusive: 100000 bytes pass with a limit of 100000 and fail with 99999, and
    // the partial output is discarded.
    EXPECT_FALSE(eng::inflateBuffer(packed.data(), packed.size(), out, plain.size() - 1));
    EXPECT_TRUE(out.empty());

    // 20 MiB of zeros packs into about 20 KiB.
    const std::vector<uint8_t> bomb = deflateBytes(std::vector<uint8_t>(20u << 20, 0), Wrapper::Gzip);
    ASSERT_LT(bomb.size(), 32u * 1024u);
    const auto start = std::chrono::steady_clock::now();
    // No limit is passed, so the default one has to stop this stream before its 20 MiB are
    // unpacked.
    EXPECT_FALSE(eng::inflateBuffer(bomb.data(), bomb.size(), out));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(out.empty());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
}

}  // namespace
