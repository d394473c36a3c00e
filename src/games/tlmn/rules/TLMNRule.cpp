/*
 * Decides whether a selected play may go on top of the last one, and names the message for a
 * refusal. Both sets are reduced to a kind, a number, a tie-breaking suit and a size; the long
 * pair runs are judged first, then plays of unequal size, then equal sizes. That order matters,
 * since the later branches rely on the earlier ones having returned.
 */
#include "games/tlmn/rules/TLMNRule.h"

#include "games/tlmn/rules/TLMNLogic.h"

using cardrules::kNumberTwo;

int TLMNRule::CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected) {
    if (selected.empty()) return NOT_VALID;
    // Working copies: classifying reorders ids, and the caller's sets stay as they are.
    cardrules::CardSet s = selected;
    cardrules::CardSet l = lastPlay;
    const int kS = TLMNLogic::GetGroupKind(s);
    const int kL = TLMNLogic::GetGroupKind(l);
    const int nS = TLMNLogic::GetNumber(s);
    const int nL = TLMNLogic::GetNumber(l);
    const int bS = TLMNLogic::GetBiggestType(s);
    const int bL = TLMNLogic::GetBiggestType(l);
    const std::size_t sizeS = s.size();
    const std::size_t sizeL = l.size();

    if (kS == TLMNLogic::INVALID) return NOT_VALID;
    // Comes after the kind check, so an empty table still refuses an invalid selection.
    if (l.empty()) return ALLOWED;

    // The number decides first and the suit only on a tie; an equal suit passes. The caller
    // chooses the code for a tie lost on suit.
    auto higherOrTie = [&](int tieLoses) {
        if (nS < nL) return static_cast<int>(LOWER);
        if (nS > nL) return static_cast<int>(ALLOWED);
        return bS < bL ? tieLoses : static_cast<int>(ALLOWED);
    };

    if (kS == TLMNLogic::FOUR_PAIRS) {
        // An unclassifiable pair has number -1 and so fails this test as well.
        if (sizeL == 1 || sizeL == 2) return nL == kNumberTwo ? ALLOWED : NOT_VALID;
        if (kL == TLMNLogic::THREE_PAIRS) return ALLOWED;
        if (kL == TLMNLogic::FOUR_PAIRS) return higherOrTie(NOT_VALID);
        if (sizeL == 4 && kL == TLMNLogic::SAME_NUMBER) return ALLOWED;
        return NOT_VALID;
    }
    if (kS == TLMNLogic::FIVE_PAIRS) {
        const bool threeTwos = sizeL == 3 && TLMNLogic::GetMinNumber(l) == kNumberTwo;
        return threeTwos ? NOT_VALID : ALLOWED;
    }
    const bool four = sizeS == 4 && kS == TLMNLogic::SAME_NUMBER;
    // With unequal sizes only a cut can pass: a four on a single 2 gives CUT_TWO, while three
    // pairs on it give plain ALLOWED.
    if (sizeS != sizeL) {
        if (sizeL == 1) {
            if (nL != kNumberTwo) return NOT_VALID;
            if (four) return CUT_TWO;
            if (sizeS == 6 && kS == TLMNLogic::THREE_PAIRS) return ALLOWED;
            return NOT_VALID;
        }
        if (sizeL == 2) {
            if (nL != kNumberTwo) return NOT_VALID;
            return four ? CUT_TWO : NOT_VALID;
        }
        // The last cut left is a four on a three-pair run.
        return sizeL == 6 && kL == TLMNLogic::THREE_PAIRS && four ? ALLOWED : NOT_VALID;
    }
    if (kS == TLMNLogic::THREE_PAIRS) {
        if (kL != TLMNLogic::THREE_PAIRS) return LOWER;
        return higherOrTie(NOT_VALID);
    }
    // Sizes are equal from here on. A pair that matches the number but has top suit 1 against 3
    // gets LOWER_SUIT, which has its own message.
    if (kS == TLMNLogic::SAME_NUMBER || kS == TLMNLogic::SINGLE) {
        if (nS < nL) return LOWER;
        if (nS == nL && bS < bL) return LOWER_SUIT;
        return kL == TLMNLogic::SEQUENCE ? LOWER : ALLOWED;
    }
    // A sequence of the same size.
    if (kL == TLMNLogic::THREE_PAIRS || kL == TLMNLogic::FOUR_PAIRS) return NOT_VALID;
    if (nS < nL) return LOWER;
    if (nS == nL && bS < bL) return NOT_VALID;
    return kL == TLMNLogic::SAME_NUMBER ? LOWER : ALLOWED;
}

// ALLOWED and CUT_TWO are both accepted plays and fall to the default, as they need no message.
const char* TLMNRule::messageKey(int result) {
    switch (result) {
        case LOWER_SUIT:
            return "c_m3003";
        case LOWER:
            return "c_m3004";
        case NOT_VALID:
            return "c_m3002";
        default:
            return "";
    }
}
