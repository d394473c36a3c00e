/*
 * Turns the XML text of a sprite-sheet property list into a SpriteSheetDef. parseSpriteSheet finds
 * the frames dictionary, reads the metadata, then hands each frame's dictionary to readFrame,
 * whose geometry strings end up in readNumbers. The metadata has to come first, because the format
 * picks the key names of a frame and the page list bounds its page index. Damage to the document
 * as a whole fails the call, while a bad frame costs only that frame.
 */
#include "engine/sprites/SpriteSheetParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace eng {
namespace {

// More pages than any sheet has; a larger index is a damaged description.
constexpr long kMaxPages = 64;

// Reads every number of a "{{1,2},{3,4}}"-style text; false on any stray character.
bool readNumbers(const std::string& text, float* out, int expected) {
    int count = 0;
    const char* p = text.c_str();
    while (*p) {
        char c = *p;
        // Braces and commas count as plain separators, so nesting is not checked: "1 2 3 4" reads
        // the same as "{{1,2},{3,4}}".
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // The count is tested before the store below, so a surplus number fails instead of running
        // past the caller's array. The finite test turns away "nan" and "inf", which strtof
        // accepts.
        if (end == p || !std::isfinite(v) || count == expected) return false;
        out[count++] = v;
        p = end;
    }
    return count == expected;
}

// A property list dictionary is a flat run of siblings, each key followed by its value. pugixml's
// default parsing drops comments and whitespace-only text, so the next sibling is the value
// element. The first of duplicate keys wins, and a null dict or an absent key gives a null node.
pugi::xml_node valueAfterKey(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(n.name(), "key") == 0 && std::strcmp(n.child_value(), key) == 0) {
            pugi::xml_node v = n.next_sibling();
            return v;
        }
    }
    return {};
}

std::string stringAfterKey(const pugi::xml_node& dict, const char* key) {
    pugi::xml_node v = valueAfterKey(dict, key);
    return v ? std::string(v.child_value()) : std::string();
}

bool boolAfterKey(const pugi::xml_node& dict, const char* key) {
    pugi::xml_node v = valueAfterKey(dict, key);
    // Property list booleans are carried by the element's name, <true/> or <false/>, not by its
    // text.
    return v && std::strcmp(v.name(), "true") == 0;
}

bool readFrame(const pugi::xml_node& d, int format, SpriteFrameDef& f, std::string& why) {
    auto fail = [&why](const char* field) {
        why = field;
        return false;
    };
    Rect source;
    float w = 0, h = 0;
    if (format == 3) {
        if (!parsePlistRect(stringAfterKey(d, "textureRect"), f.rect)) return fail("textureRect");
        std::string off = stringAfterKey(d, "spriteOffset");
        if (!off.empty() && !parsePlistPair(off, f.offset.x, f.offset.y)) return fail("spriteOffset");
        if (!parsePlistPair(stringAfterKey(d, "spriteSourceSize"), w, h)) return fail("spriteSourceSize");
        f.rotated = boolAfterKey(d, "textureRotated");
    } else {
        if (!parsePlistRect(stringAfterKey(d, "frame"), f.rect)) return fail("frame");
        std::string off = stringAfterKey(d, "offset");
        if (!off.empty() && !parsePlistPair(off, f.offset.x, f.offset.y)) return fail("offset");
        if (!parsePlistPair(stringAfterKey(d, "sourceSize"), w, h)) return fail("sourceSize");
        f.rotated = boolAfterKey(d, "rotated");
        // Older writers give only the trimmed rectangle; the offset follows from it (y up).
        std::string src = stringAfterKey(d, "sourceColorRect");
        if (!src.empty() && !parsePlistRect(src, source)) return fail("sourceColorRect");
        // Example: a 40x50 original with source rectangle {{2,4},{20,30}} has its trimmed centre
        // at (12,19), so the offset is (12-20, 25-19) = (-8,6). The y term is subtracted the other
        // way round because the rectangle counts y downwards.
        if (off.empty() && !src.empty()) f.offset = Vec2(source.getMidX() - w / 2, h / 2 - source.getMidY());
    }
    if (pugi::xml_node page = valueAfterKey(d, "page")) {
        char* end = nullptr;
        const long n = std::strtol(page.child_value(), &end, 10);
        // The whole text must be one number, so "1a" and an empty element fail. The upper bound
        // also catches overflow, which strtol reports as LONG_MAX, and keeps the cast to int
        // exact.
        if (std::strcmp(page.name(), "integer") != 0 || end == page.child_value() || *end != '\0' || n < 0 ||
            n > kMaxPages)
            return fail("page");
        f.page = static_cast<int>(n);
    }
    f.originalSize = Size(w, h);
    if (f.rect.origin.x < 0 || f.rect.origin.y < 0 || f.rect.size.width <= 0 || f.rect.size.height <= 0 ||
        w <= 0 || h <= 0)
        return fail("negative or empty size");
    return true;
}

}  // namespace

bool parsePlistRect(const std::string& text, Rect& out) {
    float v[4];
    // `out` is written only after all four numbers have been read, so a failed call leaves the
    // caller's value as it was.
    if (!readNumbers(text, v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool parsePlistPair(const std::string& text, float& a, float& b) {
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    a = v[0];
    b = v[1];
    return true;
}

bool parseSpriteSheet(const char* data, size_t len, SpriteSheetDef& out, std::string& error,
                      std::vector<std::string>* warnings) {
    out = SpriteSheetDef();
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(data, len, pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        error = std::string("not a property list: ") + res.description() + " at byte " +
                std::to_string(static_cast<long long>(res.offset));
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "not a property list: no <plist><dict>";
        return false;
    }
    pugi::xml_node frames = valueAfterKey(root, "frames");
    if (!frames || std::strcmp(frames.name(), "dict") != 0) {
        error = "no \"frames\" dictionary";
        return false;
    }
    pugi::xml_node meta = valueAfterKey(root, "metadata");
    out.format = 2;
    if (meta) {
        pugi::xml_node fmt = valueAfterKey(meta, "format");
        // Text that is not a number gives 0 here, which the format check further down refuses.
        if (fmt) out.format = std::atoi(fmt.child_value());
        out.textureFileName = stringAfterKey(meta, "textureFileName");
        if (out.textureFileName.empty()) out.textureFileName = stringAfterKey(meta, "realTextureFileName");
        std::string size = stringAfterKey(meta, "size");
        // The result is ignored on purpose of being optional: an unreadable size leaves
        // textureSize at zero, as if absent.
        if (!size.empty()) parsePlistPair(size, out.textureSize.width, out.textureSize.height);
        pugi::xml_node pages = valueAfterKey(meta, "pages");
        if (pages && std::strcmp(pages.name(), "array") == 0) {
            for (pugi::xml_node p = pages.first_child(); p && out.extraPages.size() < size_t(kMaxPages);
                 p = p.next_sibling())
                if (std::strcmp(p.name(), "string") == 0) out.extraPages.push_back(p.child_value());
        }
    }
    if (out.format != 2 && out.format != 3) {
        error = "unsupported sheet format " + std::to_string(out.format);
        return false;
    }
    for (pugi::xml_node n = frames.first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(n.name(), "key") != 0) continue;
        pugi::xml_node d = n.next_sibling();
        SpriteFrameDef f;
        f.name = n.child_value();
        std::string why;
        if (f.name.empty() || !d || std::strcmp(d.name(), "dict") != 0) {
            why = "no frame dictionary";
        } else if (readFrame(d, out.format, f, why)) {
            // Page 0 is the main texture and page n is extraPages[n - 1], hence <=. With two extra
            // pages, 0, 1 and 2 pass and 3 is reported.
            if (size_t(f.page) <= out.extraPages.size()) {
                out.frames.push_back(std::move(f));
                continue;
            }
            why = "page " + std::to_string(f.page) + " not in the sheet";
        }
        if (warnings) warnings->push_back(f.name + ": " + why);
    }
    return true;
}

}  // namespace eng
