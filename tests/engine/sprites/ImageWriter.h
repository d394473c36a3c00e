#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprites/ImageEncoder.h"

// Test pictures are encoded in memory by the engine's encoder.
using eng::encodePng;

// The 1280x720 JPEG of the generated dev set, flat #1d3557 away from its label and frame.
std::vector<uint8_t> devSetJpeg();
std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// PNG or JPEG bytes of `channels`-per-pixel rows (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA;
// JPEG takes 1 and 3).
std::vector<uint8_t> encodeChannels(bool png, int w, int h, int channels, const std::vector<uint8_t>& px);

// A PNG of w x h black RGBA pixels, deflated row by row so a huge picture stays a small file.
std::vector<uint8_t> blackPng(uint32_t w, uint32_t h);
