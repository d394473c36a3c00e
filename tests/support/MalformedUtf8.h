#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Malformed UTF-8 and the code points a decoder gives for it: each bad unit becomes U+FFFD and
// the text around it survives. Every decoder of outside text must agree on these.
struct MalformedUtf8 {
    const char* what;
    std::string in;
    std::u32string points;
};

inline const std::vector<MalformedUtf8>& malformedUtf8() {
    static const std::vector<MalformedUtf8> rows = {
        {"overlong two", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong nul", "\xC1\x80", U"\uFFFD\uFFFD"},
        {"overlong three", "\xE0\x80\xAF", U"\uFFFD"},
        {"overlong four", "\xF0\x8F\xBF\xBF", U"\uFFFD"},
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"continuations only", "\x80\xBF", U"\uFFFD\uFFFD"},
        {"truncated four at end", "a\xF0\x9F\x98", U"a\uFFFD"},
        {"truncated four before ascii", "\xF0\x9F\x98z", U"\uFFFDz"},
        {"truncated three before ascii", "\xE1\xBAz", U"\uFFFDz"},
        {"truncated four before lead", "\xF0\x9F\xC3\xA9", U"\uFFFD\u00E9"},
        {"lead alone", "\xE1", U"\uFFFD"},
        {"high surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"low surrogate", "\xED\xBF\xBF", U"\uFFFD"},
        {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", U"\uFFFD\uFFFD"},
        {"above max", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"lead f5", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"byte ff", "\xFF\xFE", U"\uFFFD\uFFFD"},
        {"valid after extra continuation", "\xC3\xA9\xA9x", U"\u00E9\uFFFDx"},
    };
    return rows;
}

}  // namespace testsupport
