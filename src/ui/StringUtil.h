#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Number, money, name and timer texts shown to the player, plus small string helpers.
// Money is computed on 64-bit integers; the separator is "." and the suffixes K, M, B.
class StringUtil {
public:
    // An amount as the formats take it: any integer type, or a double (truncated toward
    // zero and saturated to the 64-bit range; NaN reads as 0).
    class Amount {
    public:
        template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
        Amount(T v) : value_(toInt64(v)) {}
        Amount(double v);
        int64_t value() const { return value_; }

    private:
        template <typename T>
        static int64_t toInt64(T v) {
            if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
                return v > static_cast<T>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v);
            } else {
                return static_cast<int64_t>(v);
            }
        }
        int64_t value_;
    };

    // Dotted digits ("1.234.567"); with `thousands`, amounts above 1000 are shown in
    // thousands with "K". The group size is always three, whatever is passed.
    static std::string formatNumber(Amount value, int groupSize, bool thousands);
    // Short money text: below 1000 (and every negative amount) as dotted digits, else
    // thousands with up to two decimals and "K" (1150 gives "1.15K").
    static std::string formatMoneyK(Amount value);
    static std::string formatMoneyNumber(Amount value, int ignored = 0);
    // Plain digits below 100,000, else K, M or B with up to two decimals.
    static std::string formatMoneyThousandNumber(Amount value, int ignored = 0);
    // K, M or B text cut to `maxLength` characters (at least 1); amounts below
    // 10^power fall back to dotted digits.
    static std::string cutStringNumber(Amount value, int power, int maxLength);

    // Cuts to the first n-1 code points and "..." when the text has n or more.
    static std::string utf8substr(const std::string& text, int n);
    // Cuts to the first n-2 code points and "..." when the text has more than n.
    static std::string cutString(const std::string& text, int n);

    // "1d 01:01" with days, else "1:02:05" or "01:15". Negative counts read as 0.
    static std::string convertTime(int64_t seconds);
    // "1:02:05". Negative counts read as 0.
    static std::string convertTimeHMS(int64_t seconds);

    static std::string trim(const std::string& text, const std::string& set = " \t\r\n");
    static std::string trim_left(const std::string& text, const std::string& set = " \t\r\n");
    static std::string trim_right(const std::string& text, const std::string& set = " \t\r\n");
    // Fields between delimiters; an empty text gives none and a trailing delimiter
    // adds no empty last field.
    static std::vector<std::string> split(const std::string& text, char delimiter);
    // ASCII letters only; UTF-8 bytes stay as they are.
    static std::string toUpper(const std::string& text);

    static std::string intToString(int value);
    static std::string longToString(int64_t value);
    static std::string floatToString(float value);
    static std::string doubleToString(double value);
    static std::string boolToString(bool value);
    // Leading decimal integer (optional blanks and sign), 0 when none, saturated to int.
    static int stringToInt(const std::string& text);
    // Leading decimal number, 0 when none.
    static float stringToFloat(const std::string& text);
    static double stringToDouble(const std::string& text);
    // False for "", "0" and "false"; true for anything else.
    static bool stringToBool(const std::string& text);

    // Number of UTF-8 code points; a malformed sequence counts as the one U+FFFD it shows as.
    static size_t utf8Length(const std::string& text);
};
