// Sprite-sheet property lists, as read from (scrambled) resource files.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/sprites/SpriteSheetParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::SpriteSheetDef sheet;
    std::string error;
    std::vector<std::string> warnings;
    if (!eng::parseSpriteSheet(reinterpret_cast<const char*>(data), size, sheet, error, &warnings))
        fuzz::require(!error.empty());
    // The rectangle and pair readers on their own, over the same text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Rect r;
    eng::parsePlistRect(text, r);
    float a = 0, b = 0;
    eng::parsePlistPair(text, a, b);
    return 0;
}
