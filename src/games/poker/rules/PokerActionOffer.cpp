/*
 * Turns the server's action flags into a row of placed buttons, using one position table per row.
 */
#include "games/poker/rules/PokerActionOffer.h"

#include <cstddef>

namespace {

// x of each tag; 0 means the row has no such button.
constexpr int kOwnTurnX[PokerActionOffer::kTags] = {-500, 0, -300, -300, 0, -100, -100, -100};
// Tags 2 and 3 share a place, as do 4 and 7, so flags setting both would overlap them.
constexpr int kPreselectX[PokerActionOffer::kTags] = {-530, -380, -230, -230, -80, 0, 0, -80};

}  // namespace

bool PokerActionOffer::buttonX(int tag, bool myTurn, int& x) {
    if (tag < 0 || tag >= kTags) return false;
    x = myTurn ? kOwnTurnX[tag] : kPreselectX[tag];
    return x != 0;
}

std::vector<PokerActionOffer::Button> PokerActionOffer::offer(const std::vector<int>& flags, bool myTurn) {
    std::vector<Button> out;
    // An empty list gives -1, so the loop never runs; ten flags give 7.
    const int last =
        static_cast<int>(flags.size() < static_cast<std::size_t>(kTags) ? flags.size() : kTags) - 1;
    for (int tag = last; tag >= 0; --tag) {
        int x = 0;
        if (flags[static_cast<std::size_t>(tag)] != 0 && buttonX(tag, myTurn, x)) out.push_back({tag, x});
    }
    return out;
}

// Tags other than call and all in yield 0.
int64_t PokerActionOffer::moneyFor(int tag, int64_t callMoney, int64_t allIn) {
    if (tag == 7) return allIn;
    if (tag == 3) return callMoney;
    return 0;
}
