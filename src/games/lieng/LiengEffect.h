#pragma once

#include <cstdint>

class LiengDeck;

// The money effect of the Lieng seats.
class LiengEffect {
public:
    // A glyph money number at the seat's profile that rises (higher on the own seat) and fades.
    static void effectMoneyChi(LiengDeck* seat, int64_t amount);
};
