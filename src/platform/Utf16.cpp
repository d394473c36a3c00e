/*
 * Converts text one code point at a time in both directions, leaving UTF-8 decoding and encoding
 * to the engine and doing the surrogate arithmetic here.
 */
#include "platform/Utf16.h"

#include "engine/base/Utf8.h"

namespace utf16 {

namespace {

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // U+1F600 leaves 0xF600: the top ten bits 0x3D give 0xD83D, the low ten bits 0x200 give
    // 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

}  // namespace

std::u16string fromUtf8(const std::string& text) {
    std::u16string out;
    // The byte count is enough: four UTF-8 bytes become at most two units.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) appendUtf16(out, eng::utf8Next(text, pos));
    return out;
}

std::string toUtf8(const char16_t* units, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const char32_t u = units[i];
        // The bound is tested before the next unit is read.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            eng::utf8Append(out, 0x10000 + ((u - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            // A lone surrogate is appended as U+FFFD.
            eng::utf8Append(out, u);
        }
    }
    return out;
}

}  // namespace utf16
