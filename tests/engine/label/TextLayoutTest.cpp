/*
 * Checks the text pipeline in the order text passes through it: UTF-8 bytes are decoded to code
 * points, split into lines for a given width, then measured and placed in a box. Deterministic
 * metrics make every code point equally wide, so expected values follow from counting characters.
 */
#include <gtest/gtest.h>

#include "engine/label/TextLayout.h"

using namespace eng;

namespace {

// An invalid lead such as C0 is replaced byte by byte, while a truncated or out-of-range sequence
// collapses into one replacement. Literals are split where the next letter would be read as part
// of the hex escape. The second check in the loop sends the expected text through the encoder and
// back.
TEST(TextLayout, Utf8DecodeReplacesEveryInvalidSequence) {
    struct Row {
        const char* what;
        std::string in;
        std::u32string out;
    } rows[] = {
        {"ascii", "ab", U"ab"},
        {"vietnamese", "Tiến Lên đã", U"Tiến Lên đã"},
        {"four bytes", "\xF0\x9F\x83\x8F", U"\U0001F0CF"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at end", "a\xE1\xBA", U"a\uFFFD"},
        {"truncated before ascii",
         "\xE1\xBA"
         "z",
         U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three", "\xE0\x80\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above max", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"byte ff", "\xFF", U"\uFFFD"},
        {"nul inside", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(utf8Decode(r.in), r.out) << r.what;
        EXPECT_EQ(utf8Decode(utf8Encode(r.out)), r.out) << r.what;
    }
}

// Width 0 turns wrapping off, and a line that fits exactly stays whole: "bbb cc" is 60 wide at
// width 60. Spaces at a wrap or at the end are dropped, and a width below one character still
// places one per line. Empty text gives one empty line.
TEST(TextLayout, WrapsAtSpacesSplitsLongWordsAndKeepsBreaks) {
    // size 10, k 1: every code point is 10 wide.
    DeterministicMetrics m(10, 1);
    struct Row {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } rows[] = {
        {"", 0, {U""}},
        {"one line", 0, {U"one line"}},
        {"a\nb\n\nc", 0, {U"a", U"b", U"", U"c"}},
        {"aaa bbb", 30, {U"aaa", U"bbb"}},
        {"aaa bbb", 70, {U"aaa bbb"}},
        {"aaa   bbb cc", 60, {U"aaa", U"bbb cc"}},
        {"abcdefgh", 30, {U"abc", U"def", U"gh"}},
        {"ab cdefgh", 30, {U"ab", U"cde", U"fgh"}},
        {"x\nlongword", 40, {U"x", U"long", U"word"}},
        {"a b", 5, {U"a", U"b"}},
        {"trailing   ", 80, {U"trailing"}},
        {"Xin chào bạn", 40, {U"Xin", U"chào", U"bạn"}},
    };
    for (const Row& r : rows) {
        std::vector<TextLine> lines = layoutLines(utf8Decode(r.text), m, r.width);
        ASSERT_EQ(lines.size(), r.lines.size()) << r.text << " @" << r.width;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, r.lines[i]) << r.text << " line " << i;
            EXPECT_FLOAT_EQ(lines[i].width, 10.f * static_cast<float>(r.lines[i].size()));
        }
    }
}

// The block is 24 high in a box of 60, so centring starts at (60 - 24) / 2 = 18 and bottom
// alignment at 36. Horizontally each line is placed by its own width: "ab" is 20 wide and centres
// at 40, "abcd" at 30.
TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    DeterministicMetrics m(10, 1);  // lines 12 high
    std::vector<TextLine> lines = layoutLines(U"ab\nabcd", m, 0);
    const Size box(100, 60);
    struct Row {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 first, second;
    } rows[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, 0}, {0, 12}},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, {40, 18}, {30, 30}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {80, 36}, {60, 48}},
    };
    for (const Row& r : rows) {
        std::vector<Vec2> at = placeLines(lines, m, box, r.h, r.v);
        ASSERT_EQ(at.size(), 2u);
        EXPECT_EQ(at[0], r.first);
        EXPECT_EQ(at[1], r.second);
    }
    EXPECT_EQ(measureText(lines, m, Size()), Size(40, 24));
    // A zero in the box means "measure this side": the width comes from the box and the height
    // from the two lines.
    EXPECT_EQ(measureText(lines, m, Size(100, 0)), Size(100, 24));
    EXPECT_EQ(measureText(lines, m, box), box);
}

}  // namespace
