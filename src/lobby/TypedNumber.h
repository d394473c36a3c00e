#pragma once

#include <cstdint>
#include <string>

// A number the player typed into a money form: its leading digits (after blanks), no sign,
// within 1 .. 2^31 - 1, the range of the wire's int fields.
class TypedNumber {
public:
    enum class Read { Ok, Missing, TooLarge };

    // `value` is the number when Ok and 0 otherwise; a text of zeros reads Missing.
    static Read read(const std::string& text, int32_t& value);
    // The number, or 0 when it is missing or does not fit.
    static int32_t valueOf(const std::string& text);
};
