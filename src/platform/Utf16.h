#pragma once

#include <cstddef>
#include <string>

// UTF-8 <-> UTF-16 as Java strings hold text. Characters outside the BMP travel as surrogate
// pairs, never as JNI's modified UTF-8. Malformed input (stray or truncated bytes, overlong
// forms, encoded surrogates, unpaired surrogates) becomes U+FFFD; nothing reads past the end.
namespace utf16 {

std::u16string fromUtf8(const std::string& text);
std::string toUtf8(const char16_t* units, size_t count);
inline std::string toUtf8(const std::u16string& text) {
    return toUtf8(text.data(), text.size());
}

}  // namespace utf16
