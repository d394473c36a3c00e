#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// PNG bytes of straight RGBA pixels, top row first; empty when the size or the pixels do not fit.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
