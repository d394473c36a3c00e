/*
 * Checks the PNG encoder by decoding its output again, and checks that it returns an empty result
 * for dimensions that do not suit the pixel buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sprites/Image.h"
#include "engine/sprites/ImageEncoder.h"

using namespace eng;

namespace {

TEST(ImageEncoder, PngDecodesBackToTheSamePixels) {
    std::vector<uint8_t> rgba;
    // The first pixel is (0, 255, 7, 0): its colour must survive although it is fully transparent.
    for (int i = 0; i < 3 * 2; ++i)
        rgba.insert(rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(i * 50)});
    const std::vector<uint8_t> png = encodePng(3, 2, rgba);
    Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size(), Image::Format::PNG));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getData(), rgba);
}

TEST(ImageEncoder, SizesThePixelsDoNotFillGiveNothing) {
    // A 2x2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short. The last row needs 2^42 bytes,
    // a product that does not fit 32 bits.
    const struct {
        int w, h;
        size_t bytes;
    } rows[] = {
        {0, 4, 0}, {4, 0, 0}, {-1, 4, 16}, {2, 2, 15}, {1 << 20, 1 << 20, 64},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(encodePng(r.w, r.h, std::vector<uint8_t>(r.bytes, 0xFF)).empty()) << r.w << "x" << r.h;
    }
    EXPECT_FALSE(encodePng(2, 2, std::vector<uint8_t>(16, 0xFF)).empty());
}

}  // namespace
