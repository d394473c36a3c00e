#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

// The dev resource catalogue (manifest.txt), read by the asset generator and, for the sizes of
// placeholders, by the texture cache. One entry a line; a line starting with '#' is a comment:
//   image <path> <width> <height> <#rrggbb>          a plain picture under the root
//   sheet <name> <folder> [protected]                a sprite sheet; the frame lines below are its
//   frame <name> <width> <height> <#rrggbb> [rotated] [trimmed] [word=TEXT]
//   missing <name> <width> <height> <#rrggbb>        size known, file left out on purpose
// word=TEXT (image and frame lines; '_' stands for a space) draws the word large in the picture,
// for buttons and titles a person must be able to read.
// A name may hold brace lists, "icon_{red,blue}_{1,2}.png", expanded to every combination.
struct ManifestEntry {
    enum class Kind { Image, Frame, Missing };
    Kind kind = Kind::Image;
    std::string name;
    int width = 0;
    int height = 0;
    Color3B colour;
    bool rotated = false;
    bool trimmed = false;
    std::string word;   // drawn large across the picture; empty for none
    std::string sheet;  // frames only
};

struct ManifestSheet {
    std::string name;
    std::string folder;
    bool isProtected = false;
    std::vector<size_t> frames;  // indices into AssetManifest::entries
};

struct AssetManifest {
    std::vector<ManifestEntry> entries;
    std::vector<ManifestSheet> sheets;

    // False with `error` ("line N: ...") on the first malformed line.
    bool parse(const std::string& text, std::string& error);
    // Entry of a name (images by path), or null.
    const ManifestEntry* find(const std::string& name) const;

private:
    std::map<std::string, size_t> m_byName;
};

// "a{b,c}d{e,f}" -> abde abdf acde acdf. A name without braces is returned as it is.
std::vector<std::string> expandBraces(const std::string& pattern);

}  // namespace eng
