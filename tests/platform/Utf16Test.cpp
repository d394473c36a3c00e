#include <gtest/gtest.h>

#include "platform/Utf16.h"
#include "support/MalformedUtf8.h"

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
    for (const testsupport::MalformedUtf8& c : testsupport::malformedUtf8()) {
        SCOPED_TRACE(c.what);
        // What is left of malformed text lies in the BMP: one unit a code point.
        EXPECT_EQ(utf16::fromUtf8(c.in), std::u16string(c.points.begin(), c.points.end()));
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
