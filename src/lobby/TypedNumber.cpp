/*
 * Parses leading digits into a positive int32_t, ignoring whatever follows: " 12abc" gives 12.
 */
#include "lobby/TypedNumber.h"

#include <limits>

TypedNumber::Read TypedNumber::read(const std::string& text, int32_t& value) {
    value = 0;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    int64_t n = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        n = n * 10 + (text[i] - '0');
        // Checked after each digit, so n never exceeds 21474836479 and cannot overflow 64 bits;
        // "2147483648" stops here.
        if (n > std::numeric_limits<int32_t>::max()) return Read::TooLarge;
    }
    if (!any || n == 0) return Read::Missing;
    value = static_cast<int32_t>(n);
    return Read::Ok;
}

int32_t TypedNumber::valueOf(const std::string& text) {
    int32_t value = 0;
    read(text, value);
    return value;
}
