#pragma once

#include "games/rules/CardId.h"

// Client-side check of a Tien Len play before it is sent; the server has the final word.
class TLMNRule {
public:
    // Result codes of CheckValidCard, with the toast the play button shows for a refusal.
    enum Result : int {
        LOWER_SUIT = 1,  // same number, lower tie-breaking suit: "c_m3003"
        LOWER = 2,       // lower than the last play: "c_m3004"
        NOT_VALID = 3,   // not a play, or not a shape that may follow: "c_m3002"
        ALLOWED = 5,
        CUT_TWO = 6,  // a four of a kind on a single 2 or a pair of 2s
    };

    // Whether selected may be played on lastPlay (empty at the start of a round).
    static int CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected);

    // Message key of the toast for a refused code; empty for an allowed one.
    static const char* messageKey(int result);
    // Shown when the play button is pressed with nothing selected.
    static constexpr const char* kNothingSelectedKey = "c_m3008";
};
