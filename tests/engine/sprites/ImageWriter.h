#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprites/ImageEncoder.h"

// Test pictures are encoded in memory by the engine's encoder.
using eng::encodePng;

// The 1280x720 JPEG of the generated dev set, flat #1d3557 away from its label and frame.
std::vector<uint8_t> devSetJpeg();
std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
