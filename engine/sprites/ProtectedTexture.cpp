/*
 * Wraps pictures in an enciphered container and opens them again. pack writes a readable header
 * (magic, length, nonce) and XORs the picture with a keystream made from key and nonce; unpack
 * checks the header, repeats the same XOR and accepts the result only if it starts like a PNG.
 * Both directions share applyKeystream, so a change to the block layout must keep them in step.
 */
#include "engine/sprites/ProtectedTexture.h"

#include <cstring>

namespace eng {
namespace protected_texture {
namespace {

const uint8_t kMagic[4] = {'Q', 'T', 'E', 'X'};

// Replaces v in place. The arithmetic relies on unsigned wrap-around, and sum has to advance
// between the two half-steps, since each picks its key word from the current sum. No decipher
// routine is needed, because counter mode only runs the cipher forwards.
void xteaEncipher(uint32_t v[2], const Key& key) {
    uint32_t v0 = v[0], v1 = v[1], sum = 0;
    const uint32_t delta = 0x9E3779B9u;
    for (int i = 0; i < 32; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        sum += delta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

void applyKeystream(const uint8_t* in, uint8_t* out, size_t len, const Key& key, uint64_t nonce) {
    uint8_t block[8];
    for (size_t off = 0; off < len; off += 8) {
        // Each 8-byte block has its own counter: the block at offset 16 uses nonce + 2.
        uint64_t counter = nonce + off / 8;
        uint32_t v[2] = {static_cast<uint32_t>(counter), static_cast<uint32_t>(counter >> 32)};
        xteaEncipher(v, key);
        for (int b = 0; b < 4; ++b) {
            // Bytes are taken low first by shifting, so the result does not depend on the
            // machine's byte order.
            block[b] = static_cast<uint8_t>(v[0] >> (8 * b));
            block[4 + b] = static_cast<uint8_t>(v[1] >> (8 * b));
        }
        // The last block may be short: 20 bytes take 8, 8 and 4, and the rest of the final
        // keystream block is dropped.
        size_t n = len - off < 8 ? len - off : 8;
        for (size_t j = 0; j < n; ++j) out[off + j] = in[off + j] ^ block[j];
    }
}

uint32_t readLe32(const uint8_t* p) {
    // Each byte is widened before its shift, as p[3] << 24 could overflow a signed int. Bytes 10
    // 02 00 00 in hex give 528.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool isContainer(const uint8_t* data, size_t len) {
    return data && len >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

// Equal key and nonce give an equal keystream, so pictures under one key need different nonces.
std::vector<uint8_t> pack(const std::vector<uint8_t>& plain, const Key& key, uint64_t nonce) {
    std::vector<uint8_t> out(kHeaderSize + plain.size());
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    const auto n = static_cast<uint32_t>(plain.size());
    for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<uint8_t>(n >> (8 * b));
    for (int b = 0; b < 8; ++b) out[8 + b] = static_cast<uint8_t>(nonce >> (8 * b));
    applyKeystream(plain.data(), out.data() + kHeaderSize, plain.size(), key, nonce);
    return out;
}

bool unpack(const uint8_t* data, size_t len, const Key& key, std::vector<uint8_t>& plain,
            std::string& error) {
    plain.clear();
    // isContainer only needs four bytes, so the full header length is checked before the length
    // and nonce are read. It also keeps the subtraction below from wrapping.
    if (!isContainer(data, len) || len < kHeaderSize) {
        error = "not a protected texture";
        return false;
    }
    const uint32_t n = readLe32(data + 4);
    // The match must be exact: a length of 528 needs a 544-byte file, and trailing bytes are
    // refused too.
    if (n != len - kHeaderSize) {
        error = "length field does not match the file";
        return false;
    }
    uint64_t nonce = 0;
    for (int b = 0; b < 8; ++b) nonce |= static_cast<uint64_t>(data[8 + b]) << (8 * b);
    plain.resize(n);
    applyKeystream(data + kHeaderSize, plain.data(), n, key, nonce);
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Plain data that is not a PNG can be packed but is refused here. On failure plain is left
    // empty.
    if (n < sizeof kPng || std::memcmp(plain.data(), kPng, sizeof kPng) != 0) {
        plain.clear();
        error = "wrong texture key or damaged container";
        return false;
    }
    return true;
}

}  // namespace protected_texture
}  // namespace eng
