#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Repeating-key XOR: byte i ^= key[i mod key.size()]. An empty key leaves the data as it is.
// Applying it twice with the same key gives back the original bytes.
void xorScramble(uint8_t* data, size_t len, const std::string& key);
void xorScramble(std::vector<uint8_t>& data, const std::string& key);
void xorScramble(std::string& data, const std::string& key);

}  // namespace eng
