#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageWriter.h"
#include "engine/base/Types.h"
#include "engine/sprites/Image.h"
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
        ASSERT_EQ(img.getData().size(), size_t(r.width) * r.height * 4);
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

TEST(Image, RefusesOversizedPictureBeforeDecoding) {
    // A tiny PNG header claiming 9000 x 1 pixels.
    std::vector<uint8_t> png = encodePng(1, 1, solidPixels(1, 1, 0, 0, 0));
    png[16] = 0, png[17] = 0, png[18] = 0x23, png[19] = 0x28;  // width 9000, big-endian
    Image img;
    EXPECT_FALSE(img.initWithImageData(png.data(), png.size(), Image::Format::PNG));
}

}  // namespace
