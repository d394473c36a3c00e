#pragma once

#include "engine/base/Types.h"

class GameProfile;
class TLMNCard;
namespace eng {
class Node;
}

// The Sam marks over a seat (declared, made it, failed, stopped a Sam, one card left, declined),
// shared by the own hand and the opponents' hands. Each is centred on the seat widget.
class SAMSeatMarks {
public:
    static constexpr int kSamTag = 2642;
    static constexpr int kOneCardTag = 3322;
    static constexpr int kCancelTag = 89733;
    static constexpr int kZOrder = 100000;
    enum Sam { DECLARED = 1, SUCCEEDED = 2, FAILED = 3, STOPPED = 4 };

    // `hand` holds the marks; `seat` is its seat widget.
    static void showSam(eng::Node* hand, GameProfile* seat, int kind);
    static void show1Card(eng::Node* hand, GameProfile* seat);
    static void showSamCancel(eng::Node* hand, GameProfile* seat);
    // The result a seat shows at the end of a hand: instant win, winner, loser, frozen, and the
    // code 10 loss; other codes nothing.
    static void showRank(GameProfile* seat, int rank);
    // Scales the mark away, or removes it at once.
    static void hide(eng::Node* hand, int tag, bool animate = true);

    // The pass mark of a Sam seat, from the seat widget's centre.
    static eng::Vec2 passMarkOffset() { return eng::Vec2(0, -20); }
    // A played card's flight from its seat to its pile place, every step eased: it swells to
    // `peakScale`, then settles a little larger than the pile's scale.
    static void throwToPile(TLMNCard* card, const eng::Vec2& fromWorld, float fromScale, float peakScale);
};
