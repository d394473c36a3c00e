/*
 * Pins the text helpers with tables of input and expected output: money in several short forms,
 * names cut by characters, timers, trimming and splitting, and conversions between text and
 * numbers. Most tests walk a table and name the row in the failure message. The money rows pass
 * one value through several formatters side by side, so a change to shared rounding or cutting
 * shows up in each form it touches. The functions take their input as arguments, and the tests
 * share only constant data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/StringUtil.h"

namespace {

// One value and its text in each format, so the differences between the formats can be read across
// a row.
struct MoneyRow {
    int64_t value;
    const char* number;    // formatNumber(v, 3, false)
    const char* numberK;   // formatNumber(v, 3, true)
    const char* money;     // formatMoneyNumber(v)
    const char* thousand;  // formatMoneyThousandNumber(v)
    const char* cut;       // cutStringNumber(v, 3, 6)
};

// Decimals are cut, not rounded: 12345 is 12.34K and 999999 is 999.99K. The money column is the
// exception from a million up, where six significant digits are rounded before the fraction goes:
// 123456789 gives 123457K, yet 1234567 gives 1234K. Negative amounts stay in full in the money and
// cut columns but are shortened in the thousand column. INT64_MIN is listed because its positive
// counterpart does not fit in 64 bits.
const MoneyRow kMoneyRows[] = {
    // The worked examples of the format.
    {0, "0", "0", "0", "0", "0"},
    {999, "999", "999", "999", "999", "999"},
    {1000, "1.000", "1.000", "1K", "1000", "1K"},
    {1001, "1.001", "1K", "1K", "1001", "1K"},
    {1500, "1.500", "1K", "1.5K", "1500", "1.5K"},
    {12345, "12.345", "12K", "12.34K", "12345", "12.34K"},
    {100000, "100.000", "100K", "100K", "100K", "100K"},
    {999999, "999.999", "999K", "999.99K", "999.99K", "999.99K"},
    {1000000, "1.000.000", "1.000K", "1000K", "1M", "1M"},
    {1234567, "1.234.567", "1.234K", "1234K", "1.23M", "1.23M"},
    {123456789, "123.456.789", "123.456K", "123457K", "123.45M", "123.45M"},
    {1234567890, "1.234.567.890", "1.234.567K", "1234567K", "1.23B", "1.23B"},
    {-1234, "-1.234", "-1K", "-1.234", "-1234", "-1.234"},
    {-123456, "-123.456", "-123K", "-123.456", "-123.45K", "-123.456"},
    // Integer arithmetic: quotients that floating point truncates one hundredth low.
    {1130, "1.130", "1K", "1.13K", "1130", "1.13K"},
    {1150, "1.150", "1K", "1.15K", "1150", "1.15K"},
    {4100, "4.100", "4K", "4.1K", "4100", "4.1K"},
    {1150000, "1.150.000", "1.150K", "1150K", "1.15M", "1.15M"},
    {2010000000, "2.010.000.000", "2.010.000K", "2010000K", "2.01B", "2.01B"},
    // Cut points.
    {-1, "-1", "-1", "-1", "-1", "-1"},
    {99999, "99.999", "99K", "99.99K", "99999", "99.99K"},
    {-99999, "-99.999", "-99K", "-99.999", "-99999", "-99.999"},
    {-100000, "-100.000", "-100K", "-100.000", "-100K", "-100.000"},
    {-5000, "-5.000", "-5K", "-5.000", "-5000", "-5.000"},
    {999999499, "999.999.499", "999.999K", "999999K", "999.99M", "999.99M"},
    {999999500, "999.999.500", "999.999K", "999999K", "999.99M", "999.99M"},
    {999999999, "999.999.999", "999.999K", "999999K", "999.99M", "999.99M"},
    {1000000000, "1.000.000.000", "1.000.000K", "1000000K", "1B", "1B"},
    // Six significant digits round, ties to even as "%g" does on an exact value.
    {123456500, "123.456.500", "123.456K", "123456K", "123.45M", "123.45M"},
    {123457500, "123.457.500", "123.457K", "123458K", "123.45M", "123.45M"},
    {12345950, "12.345.950", "12.345K", "12346K", "12.34M", "12.34M"},
    {99999960, "99.999.960", "99.999K", "100000K", "99.99M", "99.99M"},
    // Past 32 bits.
    {2147483649LL, "2.147.483.649", "2.147.483K", "2147483K", "2.14B", "2.14B"},
    {5000000000LL, "5.000.000.000", "5.000.000K", "5000000K", "5B", "5B"},
    {1234567890000LL, "1.234.567.890.000", "1.234.567.890K", "1234567890K", "1234.56B", "1234.5B"},
    {INT64_MAX, "9.223.372.036.854.775.807", "9.223.372.036.854.775K", "9223372036854775K", "9223372036B",
     "9223372036B"},
    {INT64_MIN, "-9.223.372.036.854.775.808", "-9.223.372.036.854.775K", "-9.223.372.036.854.775.808",
     "-9223372036B", "-9.223.372.036.854.775.808"},
};

TEST(StringUtilMoney, FormatsTable) {
    for (const MoneyRow& r : kMoneyRows) {
        // Prints the value with any failure, since the assertions are the same for every row.
        SCOPED_TRACE(r.value);
        EXPECT_EQ(StringUtil::formatNumber(r.value, 3, false), r.number);
        EXPECT_EQ(StringUtil::formatNumber(r.value, 3, true), r.numberK);
        EXPECT_EQ(StringUtil::formatMoneyNumber(r.value, 0), r.money);
        // Has no column of its own: it must give the same text as formatMoneyNumber.
        EXPECT_EQ(StringUtil::formatMoneyK(r.value), r.money);
        EXPECT_EQ(StringUtil::formatMoneyThousandNumber(r.value, 0), r.thousand);
        EXPECT_EQ(StringUtil::cutStringNumber(r.value, 3, 6), r.cut);
    }
}

TEST(StringUtilMoney, CutStringNumberPowersAndWidths) {
    struct Row {
        int64_t value;
        int power;
        int maxLength;
        const char* expected;
    };
    // The power sets where shortening starts: with 4, 5000 stays 5.000 but 12345 becomes 12.34K.
    // The length limits the number without its letter, point included: 12345000 at length 3 would
    // be "12." and so loses the point, giving 12M. A power of 19 lies above every 64-bit value, so
    // nothing is shortened.
    const Row rows[] = {
        {1500000, 3, 3, "1.5M"},
        {12345000, 3, 3, "12M"},
        {123456, 3, 3, "123K"},
        {1234567890000LL, 3, 3, "1234B"},  // never cuts into the whole part
        {999, 3, 6, "999"},
        {5, 0, 6, "5"},
        {0, 0, 6, "0"},
        {500, 2, 6, "500"},
        {12345, 4, 6, "12.34K"},
        {5000, 4, 6, "5.000"},
        {1500, 3, 1, "1K"},
        {1500, 3, 0, "1K"},
        {INT64_MAX, 19, 6, "9.223.372.036.854.775.807"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(StringUtil::cutStringNumber(r.value, r.power, r.maxLength), r.expected);
    }
}

TEST(StringUtilMoney, DoublesAreTruncatedAndSaturated) {
    // The fraction goes before formatting, so 1000.9 is treated as 1000 and gives 1.000, not the
    // 1K that 1001 gives.
    EXPECT_EQ(StringUtil::formatNumber(1000.9, 3, true), "1.000");
    EXPECT_EQ(StringUtil::formatMoneyNumber(999.99), "999");
    EXPECT_EQ(StringUtil::formatMoneyThousandNumber(99999.9), "99999");
    EXPECT_EQ(StringUtil::formatMoneyNumber(1200.5), "1.2K");
    // Not-a-number has no integer value and is shown as zero.
    EXPECT_EQ(StringUtil::formatNumber(std::nan(""), 3, false), "0");
    // Values beyond the 64-bit range stop at its ends; a plain cast of such a double would be
    // undefined.
    EXPECT_EQ(StringUtil::formatNumber(1e30, 3, false), "9.223.372.036.854.775.807");
    EXPECT_EQ(StringUtil::formatNumber(-1e30, 3, false), "-9.223.372.036.854.775.808");
    // Too large for a signed 64-bit number: it must stop at the maximum and not wrap round to -1.
    EXPECT_EQ(StringUtil::formatNumber(std::numeric_limits<uint64_t>::max(), 3, false),
              "9.223.372.036.854.775.807");
}

// The limit n counts code points, not bytes, and the dots are added on top of what is kept.
struct CutRow {
    std::string text;
    int n;
    std::string expected;
};

// "Nguyễn Văn Đức": 14 code points in 20 bytes.
const std::string kViet =
    "Nguy\xe1\xbb\x85n V\xc4\x83n \xc4\x90\xe1\xbb\xa9"
    "c";
const std::string kEmoji = "\xf0\x9f\x98\x80";  // one code point, four bytes

TEST(StringUtilNames, Utf8SubstrTable) {
    // A text stays whole only if it has fewer than n code points; otherwise n - 1 are kept before
    // the dots. So 14 letters pass at 15, but 15 letters lose one. With n at 9, eight code points
    // remain, up to the V. A limit of zero or less gives just the dots, even for an empty text.
    const CutRow rows[] = {
        {"", 0, "..."},
        {"abc", 0, "..."},
        {"abc", -3, "..."},
        {"", 1, ""},
        {"a", 1, "..."},
        {"abcdefghijklmn", 15, "abcdefghijklmn"},
        {"abcdefghijklmno", 15, "abcdefghijklmn..."},
        {kViet, 15, kViet},
        {kViet, 14, "Nguy\xe1\xbb\x85n V\xc4\x83n \xc4\x90\xe1\xbb\xa9..."},
        {kViet, 9, "Nguy\xe1\xbb\x85n V..."},
        {kViet, 6, "Nguy\xe1\xbb\x85..."},
        {kEmoji + kEmoji + kEmoji + kEmoji, 5, kEmoji + kEmoji + kEmoji + kEmoji},
        {kEmoji + kEmoji + kEmoji + kEmoji, 3, kEmoji + kEmoji + "..."},
    };
    for (const CutRow& r : rows) {
        SCOPED_TRACE(r.text + " / " + std::to_string(r.n));
        EXPECT_EQ(StringUtil::utf8substr(r.text, r.n), r.expected);
    }
}

TEST(StringUtilNames, CutStringTable) {
    // Differs from utf8substr at the edge: a text of exactly n code points stays whole, and a
    // longer one keeps n - 2. Thirteen letters at 12 leave ten and the dots; three emoji at 2
    // leave only the dots. An empty text stays empty even at 0.
    const CutRow rows[] = {
        {"", 0, ""},
        {"a", 0, "..."},
        {"ab", 1, "..."},
        {"abcdefghijkl", 12, "abcdefghijkl"},
        {"abcdefghijklm", 12, "abcdefghij..."},
        {kViet, 14, kViet},
        {kViet, 12, "Nguy\xe1\xbb\x85n V\xc4\x83n..."},
        // Three-byte letters are never split.
        {"\xe1\xbb\x85\xe1\xbb\x85\xe1\xbb\x85\xe1\xbb\x85\xe1\xbb\x85", 4, "\xe1\xbb\x85\xe1\xbb\x85..."},
        {kEmoji + kEmoji + kEmoji, 2, "..."},
        {kEmoji + kEmoji + kEmoji, 3, kEmoji + kEmoji + kEmoji},
    };
    for (const CutRow& r : rows) {
        SCOPED_TRACE(r.text + " / " + std::to_string(r.n));
        EXPECT_EQ(StringUtil::cutString(r.text, r.n), r.expected);
    }
}

TEST(StringUtilTimers, ConvertTimeTable) {
    struct Row {
        int64_t seconds;
        const char* time;
        const char* hms;
    };
    // The short form changes shape with size: minutes and seconds below an hour, hours added from
    // 3600, days from 86400. After the days come minutes and seconds: 33554459 is 388 days and
    // 8:40:59, shown as 388d 40:59. The long form has no days and lets the hours grow, here to 388
    // * 24 + 8 = 9320. Negative times count as zero.
    const Row rows[] = {
        {0, "00:00", "0:00:00"},
        {59, "00:59", "0:00:59"},
        {75, "01:15", "0:01:15"},
        {3599, "59:59", "0:59:59"},
        {3600, "1:00:00", "1:00:00"},
        {3725, "1:02:05", "1:02:05"},
        {86399, "23:59:59", "23:59:59"},
        {86400, "1d 00:00", "24:00:00"},
        {90061, "1d 01:01", "25:01:01"},
        // Single-precision division would give "388d 41:-1" here.
        {33554459, "388d 40:59", "9320:40:59"},
        {-5, "00:00", "0:00:00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(StringUtil::convertTime(r.seconds), r.time);
        EXPECT_EQ(StringUtil::convertTimeHMS(r.seconds), r.hms);
    }
}

TEST(StringUtilText, TrimSplitUpper) {
    EXPECT_EQ(StringUtil::trim("   ", " \t\r\n"), "");
    // The second argument is a set of characters, removed at the ends only; the space between the
    // letters stays.
    EXPECT_EQ(StringUtil::trim(" \t a b \r\n", " \t\r\n"), "a b");
    EXPECT_EQ(StringUtil::trim_left("xxaxx", "x"), "axx");
    EXPECT_EQ(StringUtil::trim_right("xxaxx", "x"), "xxa");
    EXPECT_EQ(StringUtil::trim_right("", "x"), "");

    using V = std::vector<std::string>;
    EXPECT_EQ(StringUtil::split("", ','), V{});
    // Empty fields at the start and in the middle are kept, but a separator at the end adds none,
    // and an empty text gives no fields at all.
    EXPECT_EQ(StringUtil::split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(StringUtil::split("a,b,", ','), (V{"a", "b"}));
    EXPECT_EQ(StringUtil::split(",a", ','), (V{"", "a"}));
    EXPECT_EQ(StringUtil::split("127.0.0.1:7001", ':'), (V{"127.0.0.1", "7001"}));

    // Only a to z change. The two bytes of the accented letter pass through untouched, so the
    // UTF-8 text stays valid.
    EXPECT_EQ(StringUtil::toUpper("abz AZ 09 \xc4\x83"), "ABZ AZ 09 \xc4\x83");
}

TEST(StringUtilText, Conversions) {
    EXPECT_EQ(StringUtil::intToString(-42), "-42");
    EXPECT_EQ(StringUtil::longToString(INT64_MIN), "-9223372036854775808");
    // Six decimals, whatever the value needs.
    EXPECT_EQ(StringUtil::floatToString(1.5f), "1.500000");
    EXPECT_EQ(StringUtil::doubleToString(-0.25), "-0.250000");
    EXPECT_EQ(StringUtil::boolToString(true), "true");
    EXPECT_EQ(StringUtil::boolToString(false), "false");

    struct IntRow {
        const char* text;
        int value;
    };
    // Leading spaces and a sign are accepted and reading stops at the first other character, so "
    // 42x" is 42. Text without digits gives 0, and numbers out of range stop at the ends of 32
    // bits.
    const IntRow ints[] = {{"", 0},
                           {"abc", 0},
                           {"  42x", 42},
                           {"-17", -17},
                           {"+5", 5},
                           {"-", 0},
                           {"99999999999", INT32_MAX},
                           {"-99999999999", INT32_MIN}};
    for (const IntRow& r : ints) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StringUtil::stringToInt(r.text), r.value);
    }

    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble(""), 0.0);
    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble("x1"), 0.0);
    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble(" 1.25abc"), 1.25);
    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble("-2e3"), -2000.0);
    // An exponent without digits is ignored and the number before it still counts.
    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble("3e"), 3.0);
    // The C library's strtod would accept this word as infinity; here it counts as text without a
    // number.
    EXPECT_DOUBLE_EQ(StringUtil::stringToDouble("inf"), 0.0);
    EXPECT_FLOAT_EQ(StringUtil::stringToFloat(".5"), 0.5f);

    EXPECT_FALSE(StringUtil::stringToBool(""));
    EXPECT_FALSE(StringUtil::stringToBool("0"));
    EXPECT_FALSE(StringUtil::stringToBool("false"));
    EXPECT_TRUE(StringUtil::stringToBool("1"));
    // Words are not interpreted: besides "false", "0" and the empty text, the inputs tried here
    // are true, even "no".
    EXPECT_TRUE(StringUtil::stringToBool("no"));
}

}  // namespace
