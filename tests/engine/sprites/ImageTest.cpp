#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageWriter.h"
#include "engine/base/Log.h"
#include "engine/sprites/Image.h"

using eng::Image;

namespace {

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        eng::setLogSink([this](eng::LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
};

TEST(Image, DecodesPngAndJpegByTheirFlag) {
    std::vector<uint8_t> px = solidPixels(6, 4, 200, 40, 10);
    struct Row {
        std::vector<uint8_t> bytes;
        Image::Format format;
        int tolerance;
    } rows[] = {
        {encodePng(6, 4, px), Image::Format::PNG, 0},
        {encodeJpeg(6, 4, px), Image::Format::JPEG, 12},
    };
    for (const Row& r : rows) {
        Image img;
        ASSERT_TRUE(img.initWithImageData(r.bytes.data(), r.bytes.size(), r.format)) << eng::imageFormatName(r.format);
        EXPECT_EQ(img.getWidth(), 6);
        EXPECT_EQ(img.getHeight(), 4);
        ASSERT_EQ(img.getData().size(), 6u * 4 * 4);
        EXPECT_NEAR(img.getData()[0], 200, r.tolerance);
        EXPECT_NEAR(img.getData()[1], 40, r.tolerance);
        EXPECT_EQ(img.getData()[3], 255);
    }
}

TEST(Image, RefusesWrongFlagNonImagesAndBrokenData) {
    std::vector<uint8_t> png = encodePng(3, 3, solidPixels(3, 3, 1, 2, 3));
    std::vector<uint8_t> jpeg = encodeJpeg(3, 3, solidPixels(3, 3, 1, 2, 3));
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
        LogCapture log;
        Image img;
        EXPECT_FALSE(img.initWithImageData(r.bytes->data(), r.bytes->size(), r.format)) << r.what;
        EXPECT_EQ(img.getWidth(), 0) << r.what;
        EXPECT_TRUE(img.getData().empty()) << r.what;
        ASSERT_EQ(log.lines.size(), 1u) << r.what;
        EXPECT_EQ(log.lines[0].rfind("Image: decode failed: ", 0), 0u) << log.lines[0];
    }
    Image empty;
    EXPECT_FALSE(empty.initWithImageData(nullptr, 0));
}

TEST(Image, RefusesOversizedPictureBeforeDecoding) {
    // A tiny PNG header claiming 9000 x 1 pixels.
    std::vector<uint8_t> png = encodePng(1, 1, solidPixels(1, 1, 0, 0, 0));
    png[16] = 0, png[17] = 0, png[18] = 0x23, png[19] = 0x28;  // width 9000, big-endian
    Image img;
    EXPECT_FALSE(img.initWithImageData(png.data(), png.size(), Image::Format::PNG));
}

}  // namespace
