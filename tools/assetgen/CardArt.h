#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// Pictures of the dev resource set that a person must be able to read: card faces with rank and
// suit, the card back, and words drawn large on buttons and titles. RGBA8888, top row first.
namespace card_art {

// True for a card picture ("Cards_<suit>_<rank>.png" or the back "baiup2.png", in `colour`) and
// fills `out`.
bool renderCard(const std::string& baseName, int width, int height, eng::Color3B colour,
                std::vector<uint8_t>& out);

// A flat picture with `word` centred as large as it fits.
std::vector<uint8_t> renderWord(int width, int height, eng::Color3B colour, const std::string& word);

}  // namespace card_art
