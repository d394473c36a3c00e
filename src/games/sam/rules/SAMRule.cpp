/*
 * Judges a play in the order that fixes which refusal is reported: the shape of the selection,
 * then what would stay in the hand, and last the comparison with the cards on the table. SAMLogic
 * classifies and compares; messageKey turns a refusal into its toast key.
 */
#include "games/sam/rules/SAMRule.h"

#include <algorithm>

#include "games/sam/rules/SAMLogic.h"

using cardrules::kNumberTwo;

int SAMRule::CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected,
                            const cardrules::CardSet& hand) {
    if (selected.empty()) return NOT_VALID;
    // Working copies: classifying reorders ids, and the caller's sets stay as they are.
    cardrules::CardSet s = selected;
    cardrules::CardSet l = lastPlay;
    const int kS = SAMLogic::GetGroupKind(s);
    const int kL = SAMLogic::GetGroupKind(l);
    const int nS = SAMLogic::GetNumber(s);
    const int nL = SAMLogic::GetNumber(l);
    if (kS == SAMLogic::INVALID) return NOT_VALID;

    // Checked before any comparison, and on an empty table too.
    cardrules::CardSet rest;
    // Only the cards that would stay in the hand count here, so the selected ones are left out.
    for (int id : hand) {
        if (!SAMLogic::checkIn(id, selected)) rest.push_back(id);
    }
    if (SAMLogic::is2Last(rest)) return ONLY_TWOS;

    if (l.empty()) return ALLOWED;
    if (s.size() == l.size()) {
        if (kS == SAMLogic::SAME_NUMBER || kS == SAMLogic::SINGLE) {
            // Numbers alone decide, so an equal number loses: a pair of 9s on a pair of 9s is
            // LOWER.
            if (nS <= nL) return LOWER;
            // Equal sizes can still be different shapes: three of a kind on a run of three ends as
            // LOWER.
            return kL == SAMLogic::SEQUENCE ? LOWER : ALLOWED;
        }
        SAMLogic::sortHighestFirst(s);
        SAMLogic::sortHighestFirst(l);
        if (SAMLogic::compareSequence(s, l) <= 0) return LOWER;
        return kL == SAMLogic::SAME_NUMBER ? LOWER : ALLOWED;
    }
    // Sizes differ from here on: four 5s on a pair of 2s give CUT_TWO, on a pair of kings
    // NOT_VALID.
    const bool lastIsTwos = (l.size() == 1 || l.size() == 2) && nL == kNumberTwo;
    return lastIsTwos && s.size() == 4 && kS == SAMLogic::SAME_NUMBER ? CUT_TWO : NOT_VALID;
}

int SAMRule::CheckValidCard(const cardrules::CardSet& lastPlay, const cardrules::CardSet& selected) {
    return CheckValidCard(lastPlay, selected, {});
}

const char* SAMRule::messageKey(int result) {
    switch (result) {
        case LOWER:
            return "c_m3004";
        case NOT_VALID:
            return "c_m3002";
        case ONLY_TWOS:
            return "c_m3023";
        default:
            return "";
    }
}
