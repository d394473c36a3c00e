#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// Words drawn on the pictures that carry one in a real client (buttons, titles, game tiles, chip
// values), in a TrueType font so Vietnamese shows with its marks. RGBA8888, top row first.
namespace text_art {

// Loads the font words are drawn in; false (and words fall back to the built-in ASCII font) when
// the file is missing or not a font.
bool loadFont(const std::string& path);

// A flat picture in `colour` with `word` (UTF-8) centred as large as it fits.
std::vector<uint8_t> renderWord(int width, int height, eng::Color3B colour, const std::string& word);

// The word table: "<picture name> <word>" a line, '#' comments, names with brace lists as in the
// manifest. False with `error` ("line N: ...") on a malformed line or a name listed twice.
bool parseWords(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

}  // namespace text_art
