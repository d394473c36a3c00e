#pragma once

#include "games/rules/SheddingArrangement.h"

// Rules of Sam on card ids: kinds (with the sequences that wrap through the ace and the 2), comparisons,
// the penalty cards of a hand, the touch suggestion and the hand arrangement. Groups compare by number
// only; pair runs are no play, though the arrangement groups them.
class SAMLogic : public cardrules::SheddingArrangement<SAMLogic> {
public:
    using CardSet = cardrules::CardSet;

    // Kind codes of GetGroupKind.
    enum GroupKind : int {
        SEQUENCE = 1,     // consecutive numbers without a 2, or a wrapping A-2-3... / 2-3-4...
        SAME_NUMBER = 2,  // pair, three or four of a kind
        INVALID = 3,      // also the empty set
        SINGLE = 4,
    };

    // Special-play codes of getTypeGroupCard.
    enum SpecialPlay : int {
        PLAIN = 3,
        THREE_TWOS = 8,
        TWO_TWOS = 9,
        FOUR_OF_A_KIND = 10,
    };

    // Kind code of the set. Leaves the ids of the set in number order (a wrapping sequence 3 first,
    // its 2 last), which GetNumber and the sequence comparison depend on.
    static int GetGroupKind(CardSet& set);
    // The lowest number of a single, group or sequence (3 for a wrapping one); -1 for an invalid set.
    static int GetNumber(const CardSet& set);
    static int getTypeGroupCard(const CardSet& set);
    // 1 when sequence a beats b, 0 for a tie, -1 when it loses; both ordered highest number first.
    static int compareSequence(const CardSet& a, const CardSet& b);
    // Orders a classified set highest number first, as compareSequence takes it.
    static void sortHighestFirst(CardSet& set);
    // Penalty cards of the cards left in a hand: its 2s, then its fours of a kind.
    static CardSet GetListThoiCard(const CardSet& cards);

    // True when the set is not empty and holds only 2s.
    static bool is2Last(const CardSet& set);
    static bool HasSixPair(const CardSet& set);
    // Single: its suit; same-number group: its highest suit; else 0.
    static int GetBiggestType(const CardSet& set);

    // -1 when a goes before b in a grouped arrangement, else 1: fours first, then larger groups, then
    // the lower id sum.
    static int compareCards(const CardSet& a, const CardSet& b);
    // Arranges the hand in CurrentArrangeMode and flips it.
    static void scanGroupCardAuto(CardSet& hand);
    // True when the number lies inside three, four or five consecutive paired numbers of the hand.
    static bool CardIn3Pair(const CardSet& hand, int number);
    static bool CardIn4Pair(const CardSet& hand, int number);
    static bool CardIn5Pair(const CardSet& hand, int number);

    // Touch suggestion. lastPlay is the play on the table, selected the selection in the order it was
    // made (its first card the one tapped first), hand the hand in display order. The result lists the
    // cards the selection should hold; the caller appends each one not yet selected. Only a selection
    // that the play check accepts against lastPlay is ever suggested.

    // Completes the first selected card into a play that beats lastPlay (not empty).
    static CardSet OnTurnPlay(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // On an empty table completes three cards of a number into a four, or two cards into a run.
    static CardSet CheckGroup(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // HasSequence in ascending order.
    static CardSet AutoSequence(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // Longest run through two selected cards, the second one higher, or empty.
    static CardSet HasSequence(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // The four of a kind of the selection's number, or empty.
    static CardSet HasFourType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    // The triple or pair of the first selected card's number, or empty.
    static CardSet HasTrioType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);
    static CardSet HasPairType2(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);

private:
    static CardSet groupOfFirst(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand,
                                std::size_t size);
    static bool inPairWindow(const CardSet& hand, int number, std::size_t pairs);
};
