#pragma once

#include <vector>

#include "games/rules/SheddingArrangement.h"

// Rules of Tien Len that the client applies by itself: card kinds, the strength figures the play check
// compares, special plays, penalty cards, the order of card groups, the two hand arrangements and the
// touch suggestion. Every operation works on card ids; nothing here keeps per-table state.
class TLMNLogic : public cardrules::SheddingArrangement<TLMNLogic> {
public:
    using CardSet = cardrules::CardSet;

    // Kind codes of GetGroupKind.
    enum GroupKind : int {
        SEQUENCE = 1,     // 3 or more consecutive numbers, no 2
        SAME_NUMBER = 2,  // pair, three or four of a kind
        INVALID = 3,      // also the empty set
        SINGLE = 4,
        FOUR_PAIRS = 5,   // four consecutive pairs, no 2
        FIVE_PAIRS = 6,   // five consecutive pairs, no 2
        THREE_PAIRS = 7,  // three consecutive pairs, no 2
    };

    // Special-play codes of getTypeGroupCard (5, 6 and 7 are the pair runs above).
    enum SpecialPlay : int {
        PLAIN = 3,
        THREE_TWOS = 8,
        TWO_TWOS = 9,
        FOUR_OF_A_KIND = 10,
    };

    // Kind code of the set. Leaves the ids of the set in number order (the order the strength figures
    // below depend on).
    static int GetGroupKind(CardSet& set);
    static int getTypeGroupCard(const CardSet& set);
    // The number a play is compared by: the lowest of a single, group or sequence, the highest of a pair
    // run; -1 for an empty or invalid set.
    static int GetNumber(const CardSet& set);
    // The suit that breaks a tie between two plays of equal number; 0 for an empty or invalid set.
    static int GetBiggestType(const CardSet& set);
    static bool HasDoiThong(const CardSet& set);

    // -1 when a goes before b in an arrangement, else 1.
    static int compareCards(const CardSet& a, const CardSet& b);

    // Penalty cards of a player's remaining cards: 2s, then pair runs or fours of a kind.
    static CardSet GetListThoiCard(const CardSet& cards);

    // Arranges the hand in CurrentArrangeMode and flips it.
    static void scanGroupCardAuto(CardSet& hand);

    static bool HasSixPair(const CardSet& set);

    // Touch suggestion. lastPlay is the play on the table, selected the selection in the order it was
    // made, hand the hand in display order. The result lists the cards to add to the selection (each
    // card not yet selected is appended, in result order). The hand asks after each newly selected
    // card: nothing when the last play is one card and one card is selected, else OnTurnPlay against a
    // play and CheckGroup on an empty table.

    // Completes the first selected card into a play that beats lastPlay (not empty), or a cut of it.
    // Offers nothing when the selection it would make fails the play check.
    static CardSet OnTurnPlay(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // On an empty table completes two or three selected cards into a run, a four or a pair run.
    static CardSet CheckGroup(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // Longest run through two selected cards (the second one higher), or empty.
    static CardSet HasSequence(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    static CardSet AutoSequence(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // The four of a kind that completes a selected group, or empty.
    static CardSet HasFourType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    static CardSet Has4DoiThongType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    static CardSet Has3DoiThongType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // A five-pair run through the selected cards, or empty; the hand never asks for it.
    static CardSet Has5DoiThongType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // The four-pair run, shortened to three pairs where that keeps a four of the hand whole.
    static CardSet Auto5Pair(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    static CardSet Auto4Pair(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);

private:
    static CardSet pairRunThrough(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand,
                                  std::size_t pairs);
};
