#pragma once

#include <cstdint>
#include <vector>

// Encodes test pictures in memory.
std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba);
// The 1280x720 JPEG of the generated dev set, flat #1d3557 away from its label and frame.
std::vector<uint8_t> devSetJpeg();
std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
