/*
 * Feeds pictures made in memory, and one JPEG from the generated set, to the image decoder.
 * Accepted input must come out as four-byte RGBA whatever its channel layout; refused input must
 * leave the image without pixels and, where the log is captured, write one line that names the
 * reason. Size limits are tested with headers that claim more than the file holds, because a
 * picture has to be turned down before memory is spent on its pixels. The header reader is also
 * tested by itself.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/sprites/Image.h"
#include "engine/sprites/ImageDecoder.h"
#include "support/LogCapture.h"

using eng::Color4B;
using eng::Image;

namespace {

TEST(Image, DecodesPngAndJpegByTheirFlag) {
    struct Row {
        std::vector<uint8_t> bytes;
        Image::Format format;
        int width, height;
        int x, y;  // a pixel of the flat colour
        Color4B colour;
        // PNG is lossless and must match exactly, while JPEG may shift a channel by a few steps.
        int tolerance;
    } rows[] = {
        {encodePng(6, 4, solidPixels(6, 4, 200, 40, 10)),
         Image::Format::PNG,
         6,
         4,
         5,
         3,
         {200, 40, 10, 255},
         0},
        {devSetJpeg(), Image::Format::JPEG, 1280, 720, 640, 360, {0x1d, 0x35, 0x57, 255}, 6},
    };
    for (const Row& r : rows) {
        Image img;
        ASSERT_TRUE(img.initWithImageData(r.bytes.data(), r.bytes.size(), r.format))
            << eng::imageFormatName(r.format);
        EXPECT_EQ(img.getWidth(), r.width);
        EXPECT_EQ(img.getHeight(), r.height);
        // This is fatal because the next line indexes the buffer.
        ASSERT_EQ(img.getData().size(), size_t(r.width) * r.height * 4);
        // Rows are stored top down without padding. Pixel (5, 3) of the 6x4 picture is at (3 * 6 +
        // 5) * 4 = 92, the last four of its 96 bytes.
        const uint8_t* p = &img.getData()[(size_t(r.y) * r.width + r.x) * 4];
        EXPECT_NEAR(p[0], r.colour.r, r.tolerance);
        EXPECT_NEAR(p[1], r.colour.g, r.tolerance);
        EXPECT_NEAR(p[2], r.colour.b, r.tolerance);
        EXPECT_EQ(p[3], 255);
    }
}

TEST(Image, RefusesWrongFlagNonImagesAndBrokenData) {
    std::vector<uint8_t> png = encodePng(3, 3, solidPixels(3, 3, 1, 2, 3));
    std::vector<uint8_t> jpeg = devSetJpeg();
    // The signature takes 8 bytes, and the header chunk's length, type and data take 4 + 4 + 13.
    // That makes 29, so a cut at 30 falls inside the chunk's CRC.
    std::vector<uint8_t> truncatedPng(png.begin(), png.begin() + 30);
    std::vector<uint8_t> html = {'<', 'h', 't', 'm', 'l', '>', 'n', 'o', 't', ' ', 'f', 'o', 'u', 'n', 'd'};
    std::vector<uint8_t> pngSignatureOnly = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    struct Row {
        const char* what;
        const std::vector<uint8_t>* bytes;
        Image::Format format;
    } rows[] = {
        {"png flagged jpeg", &png, Image::Format::JPEG},
        {"jpeg flagged png", &jpeg, Image::Format::PNG},
        {"html as png", &html, Image::Format::PNG},
        {"html as jpeg", &html, Image::Format::JPEG},
        {"truncated png", &truncatedPng, Image::Format::PNG},
        {"signature only", &pngSignatureOnly, Image::Format::PNG},
        {"unknown flag", &png, Image::Format::Unknown},
    };
    for (const Row& r : rows) {
        // A new capture for each row keeps the count below to the lines of that one decode.
        const testsupport::LogCapture log;
        Image img;
        EXPECT_FALSE(img.initWithImageData(r.bytes->data(), r.bytes->size(), r.format)) << r.what;
        EXPECT_EQ(img.getWidth(), 0) << r.what;
        EXPECT_TRUE(img.getData().empty()) << r.what;
        ASSERT_EQ(log.lines().size(), 1u) << r.what;
        EXPECT_EQ(log.lines()[0].rfind("Image: decode failed: ", 0), 0u) << log.lines()[0];
    }
    Image empty;
    EXPECT_FALSE(empty.initWithImageData(nullptr, 0));
}

TEST(ImageDecoder, ReadsTheSizeFromTheHeaderAlone) {
    std::vector<uint8_t> tooWide = encodePng(1, 1, solidPixels(1, 1, 0, 0, 0));
    // The width starts at byte 16, after the 8-byte signature and the chunk's 4-byte length and
    // type. It is big-endian: 0x23 * 256 + 0x28 = 35 * 256 + 40 = 9000.
    tooWide[16] = 0, tooWide[17] = 0, tooWide[18] = 0x23, tooWide[19] = 0x28;  // width 9000
    std::vector<uint8_t> cut = encodePng(5, 3, solidPixels(5, 3, 1, 2, 3));
    // The header chunk ends at byte 8 + 25 = 33, so 12 more bytes of the file remain after it.
    cut.resize(45);  // header whole, pixel data cut: the size is still known
    const std::vector<uint8_t> signatureOnly = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 'x'};
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        eng::ImageDecoder::Kind kind;
        bool ok;
        // A width of -1 means the size is not written here but taken from a full decode of the
        // same bytes.
        int width, height;
    } rows[] = {
        {"png", encodePng(7, 4, solidPixels(7, 4, 1, 2, 3)), eng::ImageDecoder::Kind::PNG, true, 7, 4},
        {"jpeg", devSetJpeg(), eng::ImageDecoder::Kind::JPEG, true, -1, -1},
        {"png cut in its pixels", cut, eng::ImageDecoder::Kind::PNG, true, 5, 3},
        {"png over the limit", tooWide, eng::ImageDecoder::Kind::PNG, false, 0, 0},
        {"signature only", signatureOnly, eng::ImageDecoder::Kind::PNG, false, 0, 0},
        {"empty", {}, eng::ImageDecoder::Kind::JPEG, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No picture has a size of -5, so a call that reports success without setting the outputs
        // fails the checks below.
        int w = -5, h = -5;
        std::string error;
        const bool ok = eng::ImageDecoder::readSize(row.bytes.data(), row.bytes.size(), row.kind,
                                                    eng::ImageLimits::bundled(), w, h, error);
        EXPECT_EQ(ok, row.ok) << error;
        // For a refused row the result is the whole check; w and h are not looked at.
        if (!row.ok) continue;
        if (row.width < 0) {
            // The dev set's JPEG: the size a full decode finds.
            Image img;
            ASSERT_TRUE(img.initWithImageData(row.bytes.data(), row.bytes.size()));
            EXPECT_EQ(w, img.getWidth());
            EXPECT_EQ(h, img.getHeight());
        } else {
            EXPECT_EQ(w, row.width);
            EXPECT_EQ(h, row.height);
        }
    }
}

TEST(Image, RefusesOversizedPictureBeforeDecoding) {
    // A tiny PNG header claiming 9000 x 1 pixels.
    std::vector<uint8_t> png = encodePng(1, 1, solidPixels(1, 1, 0, 0, 0));
    png[16] = 0, png[17] = 0, png[18] = 0x23, png[19] = 0x28;  // width 9000, big-endian
    Image img;
    EXPECT_FALSE(img.initWithImageData(png.data(), png.size(), Image::Format::PNG));
}

TEST(Image, DecodesEveryChannelLayoutToRgba) {
    // One 3x2 picture per layout; the pixel (2, 1) is checked after the expansion to RGBA.
    struct Row {
        const char* what;
        bool png;
        int channels;
        std::vector<uint8_t> pixel;  // the input pixel, `channels` bytes
        Color4B expected;
        int tolerance;
    } rows[] = {
        {"grey png", true, 1, {90}, {90, 90, 90, 255}, 0},
        {"grey and alpha png", true, 2, {90, 40}, {90, 90, 90, 40}, 0},
        {"rgb png", true, 3, {10, 20, 30}, {10, 20, 30, 255}, 0},
        {"rgba png", true, 4, {10, 20, 30, 40}, {10, 20, 30, 40}, 0},
        {"grey jpeg", false, 1, {90}, {90, 90, 90, 255}, 3},
        {"rgb jpeg", false, 3, {200, 100, 50}, {200, 100, 50, 255}, 6},
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> px;
        // The six pixels are equal, so JPEG has no edges to blur and the tolerance can stay small.
        for (int i = 0; i < 6; ++i) px.insert(px.end(), r.pixel.begin(), r.pixel.end());
        const std::vector<uint8_t> bytes = encodeChannels(r.png, 3, 2, r.channels, px);
        Image img;
        ASSERT_TRUE(img.initWithImageData(bytes.data(), bytes.size())) << r.what;
        ASSERT_EQ(img.getWidth(), 3) << r.what;
        ASSERT_EQ(img.getHeight(), 2) << r.what;
        ASSERT_EQ(img.getData().size(), 3u * 2u * 4u) << r.what;
        // Pixel (2, 1) is the last one, at (1 * 3 + 2) * 4 = 20 of 24 bytes. A wrong channel count
        // or row stride would show here rather than at the first pixel.
        const uint8_t* p = &img.getData()[(1 * 3 + 2) * 4];
        EXPECT_NEAR(p[0], r.expected.r, r.tolerance) << r.what;
        EXPECT_NEAR(p[1], r.expected.g, r.tolerance) << r.what;
        EXPECT_NEAR(p[2], r.expected.b, r.tolerance) << r.what;
        // Alpha is compared exactly for JPEG as well: the format has none, so it is filled in as
        // 255.
        EXPECT_EQ(p[3], r.expected.a) << r.what;
    }
}

TEST(Image, LimitsOfDownloadedAndBundledPicturesAreCheckedFromTheHeader) {
    // The picture is one row high, so its side is long while its area is just 4097 pixels.
    const std::vector<uint8_t> wide = blackPng(4097, 1);
    const std::vector<uint8_t> jpeg = devSetJpeg();  // 1280 x 720
    struct Row {
        const char* what;
        const std::vector<uint8_t>* bytes;
        // The braces give the longest side, then the pixel count, and both are inclusive: 1280 and
        // 1280 * 720 = 921600 pass, one less of either is refused. Each refusing row leaves the
        // other limit wide, so it is clear which one acted.
        eng::ImageLimits limits;
        bool decodes;
    } rows[] = {
        {"4097 wide, downloaded", &wide, eng::ImageLimits::downloaded(), false},
        {"4097 wide, bundled", &wide, eng::ImageLimits::bundled(), true},
        {"jpeg within a side of 1280", &jpeg, {1280, 1280 * 720}, true},
        {"jpeg over a side of 1279", &jpeg, {1279, 1 << 30}, false},
        {"jpeg over a pixel count", &jpeg, {4096, 1280 * 720 - 1}, false},
    };
    for (const Row& r : rows) {
        const testsupport::LogCapture log;
        Image img;
        // The format is detected from the bytes, since the table mixes PNG and JPEG.
        const Image::Format format = Image::detectFormat(r.bytes->data(), r.bytes->size());
        EXPECT_EQ(img.initWithImageData(r.bytes->data(), r.bytes->size(), format, r.limits), r.decodes)
            << r.what;
        if (r.decodes) continue;
        EXPECT_TRUE(img.getData().empty()) << r.what;
        ASSERT_EQ(log.lines().size(), 1u) << r.what;
        EXPECT_NE(log.lines()[0].find("is over the limit"), std::string::npos) << log.lines()[0];
    }
}

TEST(Image, HostilePicturesAreRefusedAtOnceWithOneLogLine) {
    // A 9-byte JPEG whose Huffman table counts add up past 256, and a small PNG announcing
    // 8192 x 8192 pixels (256 MiB once decoded): one black row whose header, CRC and all, says
    // 8192 of them.
    const std::vector<uint8_t> tinyJpeg = {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x13, 0x00, 0xff, 0xff};
    std::vector<uint8_t> hugePng = blackPng(8192, 1);
    const size_t ihdr = 12;                 // signature, then the chunk's length; its type and data follow
    // The height follows the 4-byte type and the 4-byte width, so its low bytes are at 22 and 23.
    // 8192 is 0x2000, which gives 0x20 and 0.
    hugePng[ihdr + 4 + 4 + 2] = 8192 >> 8;  // the height's low two bytes
    hugePng[ihdr + 4 + 4 + 3] = 0;
    // The CRC covers the type and the 13 data bytes, not the length. It is computed after the
    // height is changed, so that the decoder gets as far as the size check instead of stopping at
    // a damaged chunk.
    const uLong crc = crc32(0, hugePng.data() + ihdr, 4 + 13);
    // The CRC is stored high byte first, straight after the data, at bytes 29 to 32.
    for (int i = 0; i < 4; ++i)
        hugePng[ihdr + 4 + 13 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    // The input has to be small for the test to mean anything: under 1 MiB in, 256 MiB out if it
    // were decoded.
    ASSERT_LT(hugePng.size(), 1u << 20);
    struct Row {
        const char* what;
        const std::vector<uint8_t>* bytes;
        const char* reason;
    } rows[] = {
        {"9-byte jpeg", &tinyJpeg, "Image: decode failed: JPEG of 9 bytes: "},
        {"8192 x 8192 png", &hugePng, "8192x8192 is over the limit"},
    };
    for (const Row& r : rows) {
        const testsupport::LogCapture log;
        Image img;
        // A steady clock is used because a change of the system time must not affect the measured
        // span.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(img.initWithImageData(r.bytes->data(), r.bytes->size())) << r.what;
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(spent, std::chrono::milliseconds(500)) << r.what;
        EXPECT_TRUE(img.getData().empty()) << r.what;
        // Emptiness alone would also hold for a buffer that was reserved and then cleared; a
        // capacity of 0 shows that no such memory is still held.
        EXPECT_EQ(img.getData().capacity(), 0u) << r.what;
        ASSERT_EQ(log.lines().size(), 1u) << r.what;
        EXPECT_NE(log.lines()[0].find(r.reason), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
