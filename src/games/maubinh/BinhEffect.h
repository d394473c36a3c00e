#pragma once

#include <cstdint>

namespace eng {
class Node;
}
class BinhDeck;

// The one-shot effects of the Mau Binh table.
class BinhEffect {
public:
    static constexpr int kChiLabelTag = 101;
    static constexpr int kEndGameTag = 102;
    static constexpr int kMoneyTag = 103;

    // The money of a chi or a scoop rising from the seat and fading.
    static void effectMoneyChi(BinhDeck* seat, int64_t amount);
    // The all-three-chi mark on the seat, for 2 s.
    static void effectSap3Chi(BinhDeck* seat);
    // The badge of a revealed hand kind on the seat's profile.
    static void effectCompareBai(int kind, int64_t money, BinhDeck* seat);
    // The "Chi n" label dropping in at the top, or taken away.
    static void showChiIdx(eng::Node* parent, bool show, int chi);
    // The end-of-hand picture over the table.
    static void endGame(eng::Node* parent);
};
