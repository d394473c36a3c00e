/*
 * Turns amounts, times and plain values into display text, and text back into values. Amounts are
 * held as 64-bit integers and shortened in integer steps: scaleOf picks the unit, hundredthsOf
 * scales the amount to it, and gText writes the result with its trailing zeros dropped. Text is
 * cut by UTF-8 characters, not bytes, so a letter is not split. The methods keep no state between
 * calls.
 */
#include "ui/StringUtil.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "com/security/model/TextFormat.h"
#include "engine/base/Utf8.h"

namespace {

// Magnitude of a signed value without overflow at INT64_MIN.
uint64_t magnitude(int64_t v) {
    // Negating in unsigned arithmetic is well defined even for INT64_MIN, which gives 2^63.
    return v < 0 ? ~static_cast<uint64_t>(v) + 1u : static_cast<uint64_t>(v);
}

std::string digits(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%" PRIu64, v);
    return buf;
}

std::string dotted(uint64_t v) {
    const std::string plain = digits(v);
    std::string out;
    out.reserve(plain.size() + plain.size() / 3);
    for (size_t i = 0; i < plain.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: 1234567 becomes 1.234.567.
        // The test on i keeps 123 from starting with a dot.
        if (i > 0 && (plain.size() - i) % 3 == 0) out += '.';
        out += plain[i];
    }
    return out;
}

// Rounds `v / 10^drop` to an integer, ties to even, as printf does on an exact value.
uint64_t roundDrop(uint64_t v, int drop) {
    // Takes a drop of 1 or 2 only; any other value is treated as 2.
    uint64_t div = drop == 1 ? 10 : 100;
    uint64_t q = v / div, r = v % div, half = div / 2;
    // With a drop of 1, 125 gives 12 and 135 gives 14.
    if (r > half || (r == half && (q & 1u))) ++q;
    return q;
}

// The "%g" text (six significant digits, trailing zeros dropped) of hundredths / 100.
// Where "%g" would switch to exponent form the whole number of the quotient is given
// instead, so money never reads "1.23457e+06".
std::string gText(uint64_t hundredths) {
    const uint64_t whole = hundredths / 100;
    const uint64_t frac = hundredths % 100;
    const size_t intDigits = whole == 0 ? 0 : digits(whole).size();
    // Up to four whole digits and two decimals fit in six digits, so nothing is rounded: 123450
    // gives 1234.5.
    if (intDigits <= 4) {
        std::string out = digits(whole);
        if (frac != 0) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%02u", static_cast<unsigned>(frac));
            // Drops a trailing zero, so 50 reads .5, while 05 keeps its leading zero.
            if (buf[1] == '0') buf[1] = '\0';
            out += '.';
            out += buf;
        }
        return out;
    }
    if (intDigits == 5) {
        // Five whole digits leave room for one decimal: 1234567 gives 12345.7.
        const uint64_t tenths = roundDrop(hundredths, 1);
        std::string out = digits(tenths / 10);
        if (tenths % 10 != 0 && tenths / 10 < 100000) out += "." + digits(tenths % 10);
        return out;
    }
    if (intDigits == 6) {
        const uint64_t rounded = roundDrop(hundredths, 2);
        // Rounding 999999.60 would reach seven digits, so it falls through to the unrounded
        // 999999.
        if (rounded < 1000000) return digits(rounded);
    }
    return digits(whole);
}

const uint64_t kThousand = 1000;
const uint64_t kMillion = 1000000;
const uint64_t kBillion = 1000000000;

// The largest of B, M and K that a non-negative amount reaches, or none (divisor 1, no suffix).
struct Scale {
    uint64_t divisor;
    const char* suffix;
};

Scale scaleOf(uint64_t a) {
    if (a >= kBillion) return {kBillion, "B"};
    if (a >= kMillion) return {kMillion, "M"};
    if (a >= kThousand) return {kThousand, "K"};
    return {1, ""};
}

// Hundredths of v / divisor, truncated (divisor is 1 or a multiple of 100).
uint64_t hundredthsOf(uint64_t v, uint64_t divisor) {
    // Dividing by a hundredth of the divisor avoids an overflow of v * 100: 1234567 in millions
    // gives 123. The callers pass a divisor of 1 only for amounts below 1000.
    return divisor == 1 ? v * 100 : v / (divisor / 100);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Hms {
    int64_t days, hours, minutes, seconds;
};

Hms splitSeconds(int64_t total) {
    // A negative time counts as zero.
    if (total < 0) total = 0;
    Hms t;
    t.days = total / 86400;
    t.hours = total / 3600 - t.days * 24;
    t.minutes = total / 60 - t.days * 1440 - t.hours * 60;
    t.seconds = total - t.hours * 3600 - t.days * 86400 - t.minutes * 60;
    return t;
}

std::string printfString(const char* fmt, double v) {
    int n = std::snprintf(nullptr, 0, fmt, v);
    if (n < 0) return std::string();
    // One byte more than the measured length, because snprintf also writes a terminator; the
    // resize below removes it.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), fmt, v);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Length of the leading decimal number of `s` (blanks, sign, digits, point, exponent).
size_t decimalPrefix(const char* s) {
    size_t i = 0;
    while (isBlank(s[i])) ++i;
    if (s[i] == '+' || s[i] == '-') ++i;
    size_t mantissa = 0;
    while (s[i] >= '0' && s[i] <= '9') ++i, ++mantissa;
    if (s[i] == '.') {
        ++i;
        while (s[i] >= '0' && s[i] <= '9') ++i, ++mantissa;
    }
    if (mantissa == 0) return 0;
    if (s[i] == 'e' || s[i] == 'E') {
        // An exponent counts only if a digit follows: "12e" has length 2, "1.5e+3x" length 6.
        size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-') ++j;
        if (s[j] >= '0' && s[j] <= '9') {
            while (s[j] >= '0' && s[j] <= '9') ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

StringUtil::Amount::Amount(double v) {
    // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
    // settled first. As a double the upper bound is 2^63, hence the >= test. Other values lose
    // their fraction: -1.9 becomes -1.
    if (std::isnan(v)) {
        value_ = 0;
    } else if (v >= 9223372036854775807.0) {
        value_ = INT64_MAX;
    } else if (v <= -9223372036854775808.0) {
        value_ = INT64_MIN;
    } else {
        value_ = static_cast<int64_t>(v);
    }
}

std::string StringUtil::formatNumber(Amount value, int, bool thousands) {
    const int64_t v = value.value();
    uint64_t a = magnitude(v);
    bool inThousands = false;
    // Only amounts above 1000 are shortened, and the rest is cut, not rounded: 1000 stays 1.000,
    // 1999 gives 1K and 1234567 gives 1.234K.
    if (thousands && a > kThousand) {
        a /= kThousand;
        inThousands = true;
    }
    std::string out = dotted(a);
    if (inThousands) out += 'K';
    if (v < 0) out.insert(out.begin(), '-');
    return out;
}

std::string StringUtil::formatMoneyK(Amount value) {
    const int64_t v = value.value();
    // Negative amounts also take this path, so -5000 reads -5.000.
    if (v < static_cast<int64_t>(kThousand)) return formatNumber(value, 3, false);
    const uint64_t a = static_cast<uint64_t>(v);
    std::string text = gText(hundredthsOf(a, kThousand));
    // Decimals are kept below a million only: 1500 gives 1.5K, 1234567 gives 1234K. Without a
    // point, find returns npos and the whole text stays.
    if (a >= kMillion) text = text.substr(0, text.find('.'));
    return text + "K";
}

std::string StringUtil::formatMoneyNumber(Amount value, int) {
    return formatMoneyK(value);
}

std::string StringUtil::formatMoneyThousandNumber(Amount value, int) {
    const int64_t v = value.value();
    const uint64_t a = magnitude(v);
    const char* sign = v < 0 ? "-" : "";
    // Small amounts are written in full without dots, as 99999; 150000 gives 150K and -2500000
    // gives -2.5M.
    if (a < 100000) return sign + digits(a);
    const Scale scale = scaleOf(a);
    return sign + gText(hundredthsOf(a, scale.divisor)) + scale.suffix;
}

std::string StringUtil::cutStringNumber(Amount value, int power, int maxLength) {
    const int64_t v = value.value();
    bool below;
    if (power <= 0) {
        // Decides whether the amount is below 10^power. From 19 up that power does not fit in
        // int64_t, so every amount is below it.
        below = v <= 0;
    } else if (power >= 19) {
        below = true;
    } else {
        int64_t scale = 1;
        for (int i = 0; i < power; ++i) scale *= 10;
        below = v / scale <= 0;
    }
    if (below) return formatNumber(value, 3, false);

    const uint64_t a = static_cast<uint64_t>(v);
    const Scale scale = scaleOf(a);
    std::string text = gText(hundredthsOf(a, scale.divisor));
    // The cut drops decimals only; cutting into the whole part would change the amount.
    size_t keep = maxLength < 1 ? 1 : static_cast<size_t>(maxLength);
    // 123456789 gives 123.45, and a maxLength of 2 still keeps 123. The inner min covers a text
    // without a point, where find returns npos.
    keep = std::max(keep, std::min(text.find('.'), text.size()));
    if (text.size() > keep) text.resize(keep);
    // 1.23 cut to two characters would end in a point, so it becomes 1M.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + scale.suffix;
}

size_t StringUtil::utf8Length(const std::string& text) {
    return eng::utf8Length(text);
}

std::string StringUtil::utf8substr(const std::string& text, int n) {
    // A text never has more characters than bytes, so a short byte size settles it without
    // counting.
    if (n > 0 && text.size() < static_cast<size_t>(n)) return text;
    if (n > 0 && utf8Length(text) < static_cast<size_t>(n)) return text;
    if (n <= 1) return "...";
    // A text of exactly n characters is cut too: "hello" with n = 5 gives "hell...".
    return eng::utf8Cut(text, static_cast<size_t>(n - 1)) + "...";
}

std::string StringUtil::cutString(const std::string& text, int n) {
    const size_t limit = n < 0 ? 0 : static_cast<size_t>(n);
    if (utf8Length(text) <= limit) return text;
    // With n = 5, "abcdefg" becomes "abc..."; with a limit of 2 or less only the dots remain.
    const size_t keep = limit >= 2 ? limit - 2 : 0;
    return eng::utf8Cut(text, keep) + "...";
}

std::string StringUtil::convertTime(int64_t seconds) {
    const Hms t = splitSeconds(seconds);
    char buf[64];
    std::string out;
    if (t.days != 0) {
        std::snprintf(buf, sizeof buf, "%" PRId64 "d ", t.days);
        out += buf;
    }
    // Zero hours are left out: 75 gives 01:15 and 3661 gives 1:01:01.
    if (t.hours != 0 && t.days == 0) {
        std::snprintf(buf, sizeof buf, "%" PRId64 ":", t.hours);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02" PRId64 ":%02" PRId64, t.minutes, t.seconds);
    return out + buf;
}

std::string StringUtil::convertTimeHMS(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not split into days, so 90061 gives 25:01:01, and 59 gives 0:00:59.
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 - hours * 60;
    const int64_t rest = seconds - minutes * 60 - hours * 3600;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes, rest);
    return buf;
}

std::string StringUtil::trim_right(const std::string& text, const std::string& set) {
    const size_t last = text.find_last_not_of(set);
    // If every character is in the set, nothing is found and the result is empty.
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string StringUtil::trim_left(const std::string& text, const std::string& set) {
    const size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string StringUtil::trim(const std::string& text, const std::string& set) {
    return trim_left(trim_right(text, set), set);
}

std::vector<std::string> StringUtil::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    size_t start = 0;
    // An empty field between delimiters is kept, but a trailing delimiter adds none: "a,,b" gives
    // three fields and "a," gives one. An empty text gives an empty list.
    while (start < text.size()) {
        const size_t at = text.find(delimiter, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

std::string StringUtil::toUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Changes ASCII letters only, so the bytes of multi-byte UTF-8 letters pass through
        // untouched.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string StringUtil::intToString(int value) {
    return std::to_string(value);
}

std::string StringUtil::longToString(int64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%" PRId64, value);
    return buf;
}

std::string StringUtil::floatToString(float value) {
    // %f writes six decimals, so 1.5 becomes 1.500000.
    return printfString("%f", static_cast<double>(value));
}

std::string StringUtil::doubleToString(double value) {
    return printfString("%f", value);
}

std::string StringUtil::boolToString(bool value) {
    return value ? "true" : "false";
}

int StringUtil::stringToInt(const std::string& text) {
    return TextFormat::leadingInt(text);
}

double StringUtil::stringToDouble(const std::string& text) {
    // Only the decimal prefix reaches strtod, which by itself would also accept hex, inf and nan.
    // So "12.5abc" gives 12.5, "0x10" gives 0 and "nan" gives 0.
    const size_t len = decimalPrefix(text.c_str());
    if (len == 0) return 0.0;
    return std::strtod(text.substr(0, len).c_str(), nullptr);
}

float StringUtil::stringToFloat(const std::string& text) {
    const size_t len = decimalPrefix(text.c_str());
    if (len == 0) return 0.0f;
    return std::strtof(text.substr(0, len).c_str(), nullptr);
}

bool StringUtil::stringToBool(const std::string& text) {
    // Anything else is true, and case matters: "False" counts as true.
    return !(text.empty() || text == "0" || text == "false");
}
