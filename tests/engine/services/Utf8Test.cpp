/*
 * Checks the UTF-8 helpers against tables of byte strings and code points. One table drives
 * decoding, counting and sanitizing together, so the three must agree on where a sequence ends and
 * on how many replacement characters malformed bytes give. The other tests cover a buffer that
 * ends inside a sequence, code points without an encoding, and cutting text by a count of code
 * points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "support/MalformedUtf8.h"

using namespace eng;

namespace {

struct DecodeRow {
    const char* what;
    std::string in;
    std::u32string points;
};

// Each row also states the length, and the sanitized text is the encoded code points.
TEST(Utf8, DecodeCountAndSanitizeAgree) {
    // The rows sit on both sides of the points where the encoded length changes, such as U+07FF in
    // two bytes and U+0800 in three. The NUL row passes its length, because a string built from
    // the bare literal would be empty.
    std::vector<DecodeRow> rows = {
        {"empty", "", U""},
        {"one ascii", "a", U"a"},
        {"nul", std::string("\0", 1), std::u32string(U"\0", 1)},
        {"last one byte", "\x7F", U"\x7F"},
        {"first two bytes", "\xC2\x80", U"\u0080"},
        {"last two bytes", "\xDF\xBF", U"\u07FF"},
        {"first three bytes", "\xE0\xA0\x80", U"\u0800"},
        {"before surrogates", "\xED\x9F\xBF", U"\uD7FF"},
        {"after surrogates", "\xEE\x80\x80", U"\uE000"},
        {"last three bytes", "\xEF\xBF\xBF", U"\uFFFF"},
        {"first four bytes", "\xF0\x90\x80\x80", U"\U00010000"},
        {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"vietnamese", "Ti\xE1\xBA\xBFn L\xC3\xAAn", U"Ti\u1EBFn L\u00EAn"},
    };
    // The shared malformed inputs carry their expected code points, so they go through the same
    // three checks as the valid rows.
    for (const testsupport::MalformedUtf8& m : testsupport::malformedUtf8())
        rows.push_back({m.what, m.in, m.points});
    for (const DecodeRow& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(utf8Decode(r.in), r.points);
        EXPECT_EQ(utf8Length(r.in), r.points.size());
        EXPECT_EQ(utf8Sanitize(r.in), utf8Encode(r.points));
    }
}

TEST(Utf8, NextStopsAtTheEndOfTheBuffer) {
    // The byte after the given size is a continuation that must not be read.
    const char bytes[] = "\xE1\xBA\xA1";
    size_t pos = 0;
    // 0xE1 announces three bytes but the size admits two. Both are consumed for one replacement
    // character, which leaves pos at the end, where a caller's loop stops.
    EXPECT_EQ(utf8Next(bytes, 2, pos), kReplacementChar);
    EXPECT_EQ(pos, 2u);
}

TEST(Utf8, EncodeReplacesWhatHasNoEncoding) {
    // 0xD800 and 0xDFFF are the two ends of the surrogate range and 0x110000 is one past the last
    // code point. EF BF BD is U+FFFD, the replacement character.
    const struct {
        char32_t cp;
        std::string out;
    } rows[] = {
        {0x41, "A"},
        {0x7FF, "\xDF\xBF"},
        {0x1F0CF, "\xF0\x9F\x83\x8F"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& r : rows) {
        std::string out;
        utf8Append(out, r.cp);
        EXPECT_EQ(out, r.out) << std::hex << static_cast<uint32_t>(r.cp);
    }
}

TEST(Utf8, CutNeverSplitsACodePoint) {
    // The literal is split because a hex escape takes in all the hex digits that follow it, so
    // "\xA9c" would be read as one escape.
    const std::string viet =
        "\xC4\x90\xE1\xBB\xA9"
        "c";  // 2, 3 and 1 bytes
    // Counts are in code points and offsets in bytes: two units of viet end at byte 2 + 3 = 5. A
    // count past the end, such as 9, gives the whole text.
    const struct {
        std::string text;
        size_t count;
        std::string out;
    } rows[] = {
        {"", 0, ""},
        {"", 3, ""},
        {"a", 0, ""},
        {"a", 1, "a"},
        {viet, 1, "\xC4\x90"},
        {viet, 2, "\xC4\x90\xE1\xBB\xA9"},
        {viet, 3, viet},
        {viet, 9, viet},
        {"\xF0\x9F\x98\x80z", 1, "\xF0\x9F\x98\x80"},
        // A malformed sequence is one unit and is kept as it stands.
        {"\xF0\x9F\x98z", 1, "\xF0\x9F\x98"},
        {"\x80\x80z", 1, "\x80"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(utf8Cut(r.text, r.count), r.out) << r.count;
        EXPECT_EQ(utf8Offset(r.text, r.count), r.out.size()) << r.count;
    }
}

}  // namespace
