/*
 * XORs a buffer in place with a repeating key; the container overloads hand their own storage to
 * the pointer one.
 */
#include "engine/base/Scramble.h"

namespace eng {

void xorScramble(uint8_t* data, size_t len, const std::string& key) {
    // An empty key must stop here, since i % keyLen would divide by zero.
    if (key.empty() || data == nullptr) return;
    const size_t keyLen = key.size();
    for (size_t i = 0; i < len; ++i) data[i] ^= static_cast<uint8_t>(key[i % keyLen]);
}

void xorScramble(std::vector<uint8_t>& data, const std::string& key) {
    xorScramble(data.data(), data.size(), key);
}

void xorScramble(std::string& data, const std::string& key) {
    xorScramble(reinterpret_cast<uint8_t*>(data.data()), data.size(), key);
}

}  // namespace eng
