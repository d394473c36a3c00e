/*
 * Converts between UTF-8 bytes and code points. utf8Next does all the decoding, and the other
 * readers step through text by calling it, so they agree on where each code point starts. It moves
 * forward by at least one byte each time, which is what ends their loops. utf8Append is the
 * matching encoder.
 */
#include "engine/base/Utf8.h"

namespace eng {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool isSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

}  // namespace

char32_t utf8Next(const char* text, size_t size, size_t& pos) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = s[pos];
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t len;
    char32_t cp, min;
    // C0 and C1 could only start overlong forms and F5 upward would exceed U+10FFFF, so they fall
    // to the last branch along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // Continuation bytes that come belong to this sequence even when it turns out short.
    size_t k = 1;
    // E2 82 AC starts with cp 2, becomes 0x82, then 0x20AC. For E2 82 41 the loop stops at k = 2,
    // so pos lands on 41, which is decoded next.
    while (k < len && pos + k < size && isContinuation(s[pos + k])) {
        cp = (cp << 6) | (s[pos + k] & 0x3F);
        ++k;
    }
    pos += k;
    // Some bad sequences have a valid lead byte: E0 80 80 gives 0, below min 0x800; ED A0 80 gives
    // the surrogate D800; F4 90 80 80 gives 0x110000.
    if (k < len || cp < min || cp > 0x10FFFF || isSurrogate(cp)) return kReplacementChar;
    return cp;
}

void utf8Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || isSurrogate(cp)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string utf8Decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(utf8Next(text, pos));
    return out;
}

std::string utf8Encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8Append(out, cp);
    return out;
}

size_t utf8Length(const std::string& text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) utf8Next(text, pos);
    return n;
}

size_t utf8Offset(const std::string& text, size_t index) {
    size_t pos = 0;
    for (size_t seen = 0; seen < index && pos < text.size(); ++seen) utf8Next(text, pos);
    return pos;
}

std::string utf8Cut(const std::string& text, size_t count) {
    // Copies the original bytes, so malformed ones before the cut stay as they are, unlike in
    // utf8Sanitize.
    return text.substr(0, utf8Offset(text, count));
}

std::string utf8Sanitize(const std::string& text) {
    std::string out;
    // Only a starting size: one bad byte grows into the three bytes of U+FFFD.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) utf8Append(out, utf8Next(text, pos));
    return out;
}

}  // namespace eng
