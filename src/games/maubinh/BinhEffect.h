#pragma once

#include <cstdint>

#include "engine/base/Types.h"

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

    // Effects the table does not play, shown in the effect overlay. Positions 0 to 3 are the seat
    // places (own, left, top, right); other positions show nothing.
    // A centred "Chi n" label for `seconds`.
    static void effectShowChiIndex(int chi, float seconds);
    // "game/binh/mb_play_%d.png" of the outcome at a seat place for 2 s.
    static void effectChiResult(int position, int outcome);
    // A special hand's picture (type SPECIAL_HAND, by hand kind) or a chi bonus picture (type
    // CHI_BONUS, by its index in the bonus badges) at (width / 2, height / 3) for 2 s.
    enum BoBaiType { SPECIAL_HAND = 0, CHI_BONUS = 1 };
    static void effectBoBai(int type, int value);
    // A chi kind's picture in its glow with the chi's money at a seat place, for 2 s.
    static void effectCompareChi(int position, int kind, int64_t money);
    // Money-style numbers from `seconds` down to 0 at the centre, 0.9 s each.
    static void createCountDownEffect(int seconds);
    // Where the seat-place effects stand.
    static eng::Vec2 seatSpot(int position);
};
