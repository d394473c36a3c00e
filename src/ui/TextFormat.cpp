/*
 * Replaces each %s or %d, left to right, with the next argument's text. The work is one pass over
 * the template, so placeholders inside an inserted text are not expanded.
 */
#include "ui/TextFormat.h"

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
            // A placeholder with no argument left vanishes: "%s-%d" with the single argument "a"
            // gives "a-". Surplus arguments are ignored.
            if (next < count) out += args[next].text();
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
