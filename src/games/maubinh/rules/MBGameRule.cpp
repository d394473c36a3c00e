/*
 * Compares two chi by kind and then by number, and two whole hands by special kind, validity and
 * finally chi by chi. Both comparisons work on copies, because finding the kind of a group may
 * reorder its cards and rewrite its ranking.
 */
#include "games/maubinh/rules/MBGameRule.h"

#include <algorithm>

int MBGameRule::SoSanhChi(const MBGroupCardLogic& a, const MBGroupCardLogic& b) {
    MBGroupCardLogic chiA = a;
    MBGroupCardLogic chiB = b;
    const int kindA = chiA.GetGroupKind();
    const int kindB = chiB.GetGroupKind();
    // Kinds are numbered from the strongest down, so the smaller number wins.
    if (kindA != kindB) return kindA < kindB ? 1 : -1;
    // The straight tests fill no ranking, so straights are decided by their top card. Ace to five
    // has top 5 and loses to two to six.
    if (kindA == MBGroupCardLogic::STRAIGHT_FLUSH || kindA == MBGroupCardLogic::STRAIGHT) {
        const int topA = chiA.GetMaxNumber();
        const int topB = chiB.GetMaxNumber();
        if (topA == topB) return 0;
        return topA > topB ? 1 : -1;
    }
    // A three-card chi against a five-card one of the same kind compares as far as both lists go.
    const std::vector<int>& rankA = chiA.ranking();
    const std::vector<int>& rankB = chiB.ranking();
    // K K 7 against K K 9 5 4 compares {13, 7} with {13, 9, 5, 4} and gives -1; with a 9 in place
    // of the 7 it gives 0.
    const std::size_t n = std::min(rankA.size(), rankB.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (rankA[k] != rankB[k]) return rankA[k] > rankB[k] ? 1 : -1;
    }
    return 0;
}

// A kind without a case here counts 0, ordinary and invalid hands among them.
int MBGameRule::specialBonus(int handKind) {
    switch (handKind) {
        case MBPlayerCardLogic::SANH_RONG:
            return 45;
        case MBPlayerCardLogic::BA_THUNG:
            return 19;
        case MBPlayerCardLogic::BA_SANH:
        case MBPlayerCardLogic::SAU_DOI:
            return 25;
        default:
            return 0;
    }
}

std::array<int, 6> MBGameRule::SoSanhBai(const MBPlayerCardLogic& first, const MBPlayerCardLogic& second) {
    MBPlayerCardLogic one = first;
    MBPlayerCardLogic two = second;
    const int kindOne = one.GetPlayerCardsKind();
    const int kindTwo = two.GetPlayerCardsKind();
    auto ordinary = [](int kind) {
        return kind == MBPlayerCardLogic::ORDINARY || kind == MBPlayerCardLogic::INVALID;
    };
    const bool specialOne = !ordinary(kindOne);
    const bool specialTwo = !ordinary(kindTwo);
    // Special hands are settled first, so they never reach the chi comparison. SANH_RONG against
    // an ordinary or invalid hand gives {3, -3, 3, -3, 45, 0}.
    if (specialOne && specialTwo) return {0, 0, 0, 0, 0, 0};
    if (specialOne) return {3, -3, 3, -3, specialBonus(kindOne), 0};
    if (specialTwo) return {-3, 3, -3, 3, 0, specialBonus(kindTwo)};
    // Only ordinary and invalid hands are left at this point.
    const bool validOne = kindOne == MBPlayerCardLogic::ORDINARY;
    const bool validTwo = kindTwo == MBPlayerCardLogic::ORDINARY;
    if (validOne && !validTwo) return {3, -3, 3, -3, 3, 0};
    if (!validOne && validTwo) return {-3, 3, -3, 3, 0, 3};
    if (!validOne && !validTwo) return {0, 0, 0, 0, 0, 0};
    int winsOne = 0;
    int winsTwo = 0;
    const std::pair<const MBGroupCardLogic*, const MBGroupCardLogic*> pairs[] = {
        {&one.chi3(), &two.chi3()}, {&one.chi2(), &two.chi2()}, {&one.chi1(), &two.chi1()}};
    // An equal chi counts for neither side.
    for (const auto& chi : pairs) {
        const int result = SoSanhChi(*chi.first, *chi.second);
        if (result == 1) ++winsOne;
        if (result == -1) ++winsTwo;
    }
    // Two chi won and one lost give a balance of 1 and the result {1, -1, 1, -1, 1, 0}.
    const int balance = winsOne - winsTwo;
    return {balance, -balance, balance, -balance, std::max(balance, 0), std::max(-balance, 0)};
}
