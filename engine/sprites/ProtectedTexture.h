#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Protected sheet textures. A container is:
//   bytes 0..3   "QTEX"
//   bytes 4..7   length N of the picture, little-endian
//   bytes 8..15  nonce
//   bytes 16..   N bytes: the PNG, XTEA (32 cycles) in counter mode with the 128-bit key;
//                keystream block i = XTEA(nonce as little-endian u64 + i)
// There is no MAC: a wrong key shows as a picture without a PNG signature.
namespace protected_texture {

using Key = std::array<uint32_t, 4>;

constexpr size_t kHeaderSize = 16;

bool isContainer(const uint8_t* data, size_t len);

// Wraps plain bytes (normally a PNG) in a container.
std::vector<uint8_t> pack(const std::vector<uint8_t>& plain, const Key& key, uint64_t nonce);

// Opens a container; false with `error` set when it is short, damaged or the key is wrong.
bool unpack(const uint8_t* data, size_t len, const Key& key, std::vector<uint8_t>& plain, std::string& error);

}  // namespace protected_texture
}  // namespace eng
