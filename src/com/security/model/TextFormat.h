#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

// One argument of a message template: a text, or an integer shown in decimal.
class FormatArg {
public:
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "") {}
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FormatArg(T value) : text_(std::to_string(value)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Fills message-table, configuration and server templates without printf: each "%s" or
// "%d" takes the next argument (texts as they stand, integers in decimal); a missing
// argument leaves it empty, surplus arguments are dropped, and any other "%" sequence
// ("%%" included) is copied as it stands.
class TextFormat {
public:
    static std::string fill(const std::string& tmpl, std::initializer_list<FormatArg> args);
    static std::string fill(const std::string& tmpl, const std::vector<FormatArg>& args);
    // Leading decimal integer of a typed text (optional blanks and sign), 0 when none,
    // saturated to int.
    static int leadingInt(const std::string& text);

private:
    static std::string fill(const std::string& tmpl, const FormatArg* args, size_t count);
};
