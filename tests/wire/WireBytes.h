/*
 * Turns hex text into bytes and bytes back into spaced upper-case hex, so byte sequences can be
 * written and compared as text.
 */
#pragma once

#include <string>
#include <vector>

// Bytes from a hex text such as "90 00 03".
inline std::vector<char> hexBytes(const std::string& hex) {
    std::vector<char> out;
    int nibbles = 0;
    int value = 0;
    for (char c : hex) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            continue;
        // Digits pair up across skipped characters, so "9 0" gives the single byte 0x90; a lone
        // last digit adds nothing.
        value = value * 16 + d;
        if (++nibbles == 2) {
            out.push_back(static_cast<char>(value));
            nibbles = 0;
            value = 0;
        }
    }
    return out;
}

inline std::string toHex(const char* p, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        // Where char is signed, 0x90 would be negative and b >> 4 would index before the table.
        unsigned char b = static_cast<unsigned char>(p[i]);
        if (i) s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

inline std::string toHex(const std::vector<char>& v) {
    return toHex(v.data(), v.size());
}
