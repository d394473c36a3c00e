#pragma once

#include <cstddef>
#include <string>

namespace eng {

constexpr char32_t kReplacementChar = 0xFFFD;

// Every helper reads text the same way: a well-formed sequence is one code point; a stray or
// invalid byte, or a lead byte with the continuation bytes that follow it in a sequence that is
// truncated, overlong, a surrogate or above U+10FFFF, is one U+FFFD. Nothing reads past the end.

// Decodes the code point starting at `pos` and moves `pos` past it (pos < text.size()).
char32_t utf8Next(const char* text, size_t size, size_t& pos);
inline char32_t utf8Next(const std::string& text, size_t& pos) {
    return utf8Next(text.data(), text.size(), pos);
}

// Appends the encoding of `cp`; surrogates and values above U+10FFFF append U+FFFD.
void utf8Append(std::string& out, char32_t cp);

std::u32string utf8Decode(const std::string& text);
std::string utf8Encode(const std::u32string& text);

// Code points in the text, each replacement counted as one.
size_t utf8Length(const std::string& text);
// Byte offset where code point `index` (0-based) starts, or the text size when it has fewer.
size_t utf8Offset(const std::string& text, size_t index);
// The first `count` code points, never half of one.
std::string utf8Cut(const std::string& text, size_t count);
// The text with every malformed sequence replaced by U+FFFD.
std::string utf8Sanitize(const std::string& text);

}  // namespace eng
