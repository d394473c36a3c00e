#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

// One frame of a sheet description. `rect` is in texture pixels, origin top-left, with the
// frame's own (unrotated) size; a rotated frame occupies rect.size swapped in the texture and is
// stored turned 90 degrees clockwise. `offset` moves the trimmed picture from the centre of
// `originalSize` (y up).
struct SpriteFrameDef {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    int page = 0;  // which texture of the sheet holds it: 0 = textureFileName, n = extraPages[n - 1]
};

struct SpriteSheetDef {
    int format = 0;
    std::string textureFileName;  // from the metadata; may be empty
    Size textureSize;             // from the metadata; zero when absent
    // Texture files of the pages after the first, for a sheet too large for one texture.
    std::vector<std::string> extraPages;
    std::vector<SpriteFrameDef> frames;
};

// Parses a sprite-sheet property list (formats 2 and 3). False with `error` set when the bytes
// are not such a list; frames with unreadable fields, or on a page the sheet does not have, are
// skipped and named in `warnings`.
bool parseSpriteSheet(const char* data, size_t len, SpriteSheetDef& out, std::string& error,
                      std::vector<std::string>* warnings = nullptr);

// "{{x,y},{w,h}}" / "{x,y}" readers; false unless exactly the expected count of numbers is found.
bool parsePlistRect(const std::string& text, Rect& out);
bool parsePlistPair(const std::string& text, float& a, float& b);

}  // namespace eng
