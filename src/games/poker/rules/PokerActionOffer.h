#pragma once

#include <cstdint>
#include <vector>

// Which action buttons a Poker turn shows. The server sends one flag per action tag (0 fold,
// 1 check or fold, 2 check, 3 call, 4 call any bet, 5 bet, 6 raise, 7 all in); the own-turn row
// and the pre-selection row each lack some tags.
class PokerActionOffer {
public:
    static constexpr int kTags = 8;

    struct Button {
        int tag;
        int x;  // offset from the bar's right edge
    };

    // The buttons of the row for the given flags, from the last tag to the first: on the
    // receiver's turn the own-turn row, else the pre-selection row. A tag the row lacks, or a
    // flag the list does not reach, shows nothing.
    static std::vector<Button> offer(const std::vector<int>& flags, bool myTurn);
    // The row's x for a tag, or false when the row has no such button.
    static bool buttonX(int tag, bool myTurn, int& x);
    // The money a tapped own-turn button sends: all in its amount, call the money to call.
    static int64_t moneyFor(int tag, int64_t callMoney, int64_t allIn);
};
