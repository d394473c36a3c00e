#include <gtest/gtest.h>

#include "platform/Utf16.h"

namespace {

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// Well-formed text converts both ways without loss.
TEST(Utf16, WellFormedRoundTrip) {
    const Utf8Case cases[] = {
        {"empty", "", u""},
        {"ascii", "callOut {\"a\":1}", u"callOut {\"a\":1}"},
        {"nul inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"two bytes", "Ph\xC3\xA1t", u"Ph\u00E1t"},
        {"three bytes", "\xE1\xBA\xA1n", u"\u1EA1n"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"last code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"mixed", "x\xF0\x9F\x82\xA1y\xC4\x91", u"x\xD83C\xDCA1y\u0111"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16::fromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(utf16::toUtf8(c.utf16), c.utf8);
    }
}

// Malformed UTF-8 becomes U+FFFD and the rest of the text survives.
TEST(Utf16, MalformedUtf8IsReplaced) {
    const Utf8Case cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at end", "a\xF0\x9F\x98", u"a\uFFFD"},
        {"truncated before ascii", "\xE1\xBAz", u"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three", "\xE0\x80\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead", "\xFF\xFE", u"\uFFFD\uFFFD"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16::fromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16, UnpairedSurrogatesAreReplaced) {
    const struct {
        const char* what;
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {"lone high at end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"lone low", u"\xDE00z", "\xEF\xBF\xBDz"},
        {"high then ascii", u"\xD83Dz", "\xEF\xBF\xBDz"},
        {"reversed pair", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16::toUtf8(c.utf16), c.utf8);
    }
}

}  // namespace
