/*
 * Packs a PNG into the keyed container and unpacks it again, then checks that a wrong key or
 * damaged bytes are refused with a particular message and no output.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ImageWriter.h"
#include "engine/sprites/ProtectedTexture.h"

namespace pt = eng::protected_texture;

namespace {

const pt::Key kKey = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u};

TEST(ProtectedTexture, RoundTripsAndHidesThePicture) {
    std::vector<uint8_t> png = encodePng(5, 3, solidPixels(5, 3, 9, 8, 7));
    std::vector<uint8_t> box = pt::pack(png, kKey, 42);
    // The container adds a fixed header and leaves the body as long as the picture.
    ASSERT_EQ(box.size(), png.size() + pt::kHeaderSize);
    EXPECT_TRUE(pt::isContainer(box.data(), box.size()));
    // Bytes 1 to 3 of a PNG are the letters "PNG"; finding them in the container would mean that
    // the signature was stored as it is.
    EXPECT_EQ(std::search(box.begin(), box.end(), png.begin() + 1, png.begin() + 4), box.end());
    std::vector<uint8_t> plain;
    std::string error;
    ASSERT_TRUE(pt::unpack(box.data(), box.size(), kKey, plain, error)) << error;
    EXPECT_EQ(plain, png);
}

TEST(ProtectedTexture, RefusesWrongKeyAndDamagedContainers) {
    std::vector<uint8_t> png = encodePng(2, 2, solidPixels(2, 2, 1, 1, 1));
    std::vector<uint8_t> box = pt::pack(png, kKey, 7);
    pt::Key wrong = kKey;
    // One flipped bit in the last key word is enough, which shows that this word takes part in the
    // check.
    wrong[3] ^= 1;
    std::vector<uint8_t> shortBox(box.begin(), box.begin() + 10);
    // The header is whole here, but the length it records is now one more than the body has.
    std::vector<uint8_t> cut(box.begin(), box.end() - 1);
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        pt::Key key;
        const char* error;
    } rows[] = {
        {"wrong key", box, wrong, "wrong texture key or damaged container"},
        {"short header", shortBox, kKey, "not a protected texture"},
        {"cut body", cut, kKey, "length field does not match the file"},
        {"plain png", png, kKey, "not a protected texture"},
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> plain;
        std::string error;
        EXPECT_FALSE(pt::unpack(r.bytes.data(), r.bytes.size(), r.key, plain, error)) << r.what;
        EXPECT_EQ(error, r.error) << r.what;
        // A refused container must leave the output empty, so a caller cannot pick up half-decoded
        // bytes.
        EXPECT_TRUE(plain.empty());
    }
}

}  // namespace
