/*
 * Fills message templates by one left-to-right scan and reads a leading number from typed text.
 * Both public fill() forms hand a pointer and a count to the private one.
 */
#include "com/security/model/TextFormat.h"

#include <climits>

std::string TextFormat::fill(const std::string& tmpl, std::initializer_list<FormatArg> args) {
    return fill(tmpl, args.begin(), args.size());
}

std::string TextFormat::fill(const std::string& tmpl, const std::vector<FormatArg>& args) {
    return fill(tmpl, args.data(), args.size());
}

std::string TextFormat::fill(const std::string& tmpl, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(tmpl.size());
    size_t next = 0;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        const char c = tmpl[i];
        if (c == '%' && i + 1 < tmpl.size() && (tmpl[i + 1] == 's' || tmpl[i + 1] == 'd')) {
            if (next < count) out += args[next].text();
            // Advances even when no argument was left: "%d/%s" with the single argument 5 gives
            // "5/".
            ++next;
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < tmpl.size() && tmpl[i + 1] == '%') {
            // Copied whole, so "%%s" never takes an argument.
            out += "%%";
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

int TextFormat::leadingInt(const std::string& text) {
    const char* s = text.c_str();
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    int64_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + (*s - '0');
        // Stops before more digits could overflow 64 bits. One above INT_MAX is still let through,
        // so that "-2147483648" comes out exact.
        if (v > static_cast<int64_t>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
