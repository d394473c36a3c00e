#pragma once

#include <cstddef>

#include "games/rules/CardId.h"

namespace cardrules {

// Steps of the touch suggestion that Tien Len and Sam take the same way; each game's logic keeps the
// kinds it answers differently and its own rule check.
class SuggestionSteps {
public:
    static void appendTo(CardSet& to, const CardSet& from);
    // The selection as it becomes once the caller has added the suggested cards it does not hold yet.
    static CardSet selectionWith(const CardSet& selected, const CardSet& added);
    // Hand cards of first's number other than itself join play until it has size cards; a full play
    // then goes into result.
    static void completeGroup(CardSet& play, CardSet& result, const CardSet& sortedHand, int first,
                              std::size_t size);
    // The first hand card of first's number that makes play (first alone) a pair beating a pair topped
    // by lastTop: any suit when lastTop is below first, else a higher suit than first's; a full pair
    // then goes into result.
    static void completePair(CardSet& play, CardSet& result, const CardSet& sortedHand, int first,
                             int lastTop);
    // Climbs play (holding a card below top) upward through the sorted hand, then lifts its last card
    // to a suit that reaches top; false when no such run reaches top.
    static bool climbToTop(CardSet& play, const CardSet& sortedHand, int top, std::size_t length);
    // Grows play to length: downward first in one walk (lower numbers go in front, each ending on its
    // lowest suit), then upward.
    static void fillRun(CardSet& play, const CardSet& sortedHand, int firstNumber, std::size_t length);
    // A selected card left out takes the place of a card of its number, so the selection stays in;
    // repeats are dropped.
    static CardSet keepSelection(const CardSet& result, const CardSet& selected);
    // Extends a run as far as the sorted hand allows both ways, and when it grew above highNumber ends
    // it on the highest suit of its top number.
    static void extendRun(CardSet& run, const CardSet& sortedHand, int highNumber);

    // True when the game's play check lets a play go: allowed, or a cut of a 2.
    template <class Rule>
    static bool accepted(int result) {
        return result == Rule::ALLOWED || result == Rule::CUT_TWO;
    }
    // Against the run `last` (classified, so its top is its last card): grows play (first alone) into
    // a run of the same length, which goes into result when the check allows it; false when no run
    // from first reaches the top.
    template <class Rule>
    static bool beatRun(CardSet& play, CardSet& result, const CardSet& sortedHand, const CardSet& last) {
        return beatRun<Rule>(play, result, sortedHand, last, last.back());
    }
    // The same against a run whose top card is given (a run that wraps past the 2 tops elsewhere).
    template <class Rule>
    static bool beatRun(CardSet& play, CardSet& result, const CardSet& sortedHand, const CardSet& last,
                        int top) {
        const std::size_t length = last.size();
        const int first = play.front();
        if (first < top && !climbToTop(play, sortedHand, top, length)) return false;
        fillRun(play, sortedHand, cardNumber(first), length);
        if (play.size() == length && Rule::CheckValidCard(last, play) == Rule::ALLOWED)
            appendTo(result, play);
        return true;
    }
    // What a gathered result suggests: the cards the selection should hold, or nothing when fewer than
    // two were gathered or the selection they make fails the check against lastPlay.
    template <class Rule>
    static CardSet offer(const CardSet& lastPlay, const CardSet& selected, const CardSet& result) {
        if (result.size() < 2) return {};
        const CardSet unique = keepSelection(result, selected);
        if (!accepted<Rule>(Rule::CheckValidCard(lastPlay, selectionWith(selected, unique)))) return {};
        return unique;
    }
};

}  // namespace cardrules
