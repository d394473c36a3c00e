#pragma once

#include "games/rules/CardId.h"

// Client-side check of a Sam play before it is sent; the server has the final word.
class SAMRule {
public:
    // Result codes of CheckValidCard, with the toast the play button shows for a refusal.
    enum Result : int {
        LOWER = 2,      // does not beat the last play: "c_m3004"
        NOT_VALID = 3,  // not a play, or another shape or size: "c_m3002"
        ONLY_TWOS = 4,  // the rest of the hand would be only 2s: "c_m3023"
        ALLOWED = 5,
        CUT_TWO = 6,  // a four of a kind on a single 2 or a pair of 2s
    };

    // Whether selected may be played from hand on lastPlay (empty when the player leads).
    static int CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected,
                              const cardrules::CardSet& hand);
    // The same check with an empty hand, so never ONLY_TWOS.
    static int CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected);

    // Message key of the toast for a refused code; empty for an allowed one.
    static const char* messageKey(int result);
    // Shown when the play button is pressed with nothing selected.
    static constexpr const char* kNothingSelectedKey = "c_m3008";
};
