/*
 * Turns manifest text into a flat list of entries, with sheets holding indices into it and a map
 * for lookup by name. parse() checks each line, then expands its name, so one line can yield
 * several entries that share size, colour and flags. Frames attach to the sheet line read last, so
 * line order matters.
 */
#include "engine/sprites/AssetManifest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace eng {
namespace {

bool parseColour(const std::string& text, Color3B& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    // Checked digit by digit because strtoul() alone would accept a sign or leading spaces and
    // stop quietly at a bad character.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
    // The casts keep the low byte of each shift: #ff8000 gives 255, then 0x80 = 128 out of 0xff80,
    // then 0.
    out = Color3B(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
    return true;
}

bool parseSide(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 8192: "12px" stops at 'p' and is refused.
    if (text.empty() || *end != '\0' || v <= 0 || v > 8192) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::vector<std::string> expandBraces(const std::string& pattern) {
    size_t open = pattern.find('{');
    size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    // Without a complete pair the text is taken literally, which also ends the recursion.
    if (close == std::string::npos) return {pattern};
    std::vector<std::string> out;
    const std::string head = pattern.substr(0, open);
    // The text after the first list is expanded once and joined to each alternative, so the
    // leftmost list changes slowest: {a,b}{1,2} gives a1 a2 b1 b2.
    const std::vector<std::string> tails = expandBraces(pattern.substr(close + 1));
    std::stringstream alts(pattern.substr(open + 1, close - open - 1));
    std::string alt;
    while (std::getline(alts, alt, ','))
        for (const std::string& t : tails) out.push_back(head + alt + t);
    return out;
}

bool AssetManifest::parse(const std::string& text, std::string& error) {
    entries.clear();
    sheets.clear();
    m_byName.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w[0] == "sheet") {
            if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "protected"))
                return fail("expected: sheet <name> <folder> [protected]");
            sheets.push_back({w[1], w[2], w.size() == 4, {}});
            continue;
        }
        ManifestEntry e;
        if (w[0] == "image") {
            e.kind = ManifestEntry::Kind::Image;
        } else if (w[0] == "frame") {
            e.kind = ManifestEntry::Kind::Frame;
        } else if (w[0] == "missing") {
            e.kind = ManifestEntry::Kind::Missing;
        } else {
            return fail("unknown kind \"" + w[0] + "\"");
        }
        if (w.size() < 5) return fail("expected: " + w[0] + " <name> <width> <height> <#rrggbb>");
        if (!parseSide(w[2], e.width) || !parseSide(w[3], e.height)) return fail("bad size");
        if (!parseColour(w[4], e.colour)) return fail("bad colour \"" + w[4] + "\"");
        for (size_t i = 5; i < w.size(); ++i) {
            if (e.kind == ManifestEntry::Kind::Frame && w[i] == "rotated") {
                e.rotated = true;
            } else if (e.kind == ManifestEntry::Kind::Frame && w[i] == "trimmed") {
                e.trimmed = true;
            } else if (w[i].rfind("word=", 0) == 0 && w[i].size() > 5) {
                e.word = w[i].substr(5);
                std::replace(e.word.begin(), e.word.end(), '_', ' ');
            } else {
                return fail("unknown flag \"" + w[i] + "\"");
            }
        }
        if (e.kind == ManifestEntry::Kind::Frame) {
            if (sheets.empty()) return fail("frame before any sheet");
            e.sheet = sheets.back().name;
        }
        for (const std::string& name : expandBraces(w[1])) {
            // Images, frames and missing files share one set of names, since find() looks in a
            // single map.
            if (m_byName.count(name)) return fail("\"" + name + "\" listed twice");
            e.name = name;
            // Taken before the push below, so it is the index the new entry will get. Indices stay
            // right when the vector grows, where pointers would not.
            m_byName[name] = entries.size();
            if (e.kind == ManifestEntry::Kind::Frame) sheets.back().frames.push_back(entries.size());
            entries.push_back(e);
        }
    }
    return true;
}

const ManifestEntry* AssetManifest::find(const std::string& name) const {
    auto it = m_byName.find(name);
    // Points into entries, so the next parse() invalidates it.
    return it == m_byName.end() ? nullptr : &entries[it->second];
}

}  // namespace eng
