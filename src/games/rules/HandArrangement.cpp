/*
 * Splits a hand into groups and writes it back in group order. In mode 0 arrange takes fours out
 * first, then repeatedly the best run or pair run of what is left, and finally gathers the
 * leftovers. Taken cards leave the working copy at once, so no card lands in two groups. The
 * game's order function both picks the winning candidate and places the finished groups. The
 * caller's hand is replaced only at the very end.
 */
#include "games/rules/HandArrangement.h"

#include <algorithm>

namespace cardrules {

CardSet HandArrangement::GetCardNumber(const CardSet& hand, int number) {
    CardSet ids;
    for (int id : hand) {
        if (cardNumber(id) == number) ids.push_back(id);
    }
    return ids;
}

std::vector<int> HandArrangement::ArrayPair(const CardSet& hand) {
    std::vector<int> numbers;
    for (int number = kNumberTwo - 1; number >= 3; --number) {
        if (GetCardNumber(hand, number).size() >= 2) numbers.push_back(number);
    }
    if (numbers.empty()) return numbers;
    // At most the twelve numbers 3 to 14 can be listed, so this only adds zeros and cuts nothing
    // off.
    numbers.resize(16, 0);
    return numbers;
}

bool HandArrangement::CardInFour(const CardSet& hand, int number) {
    return GetCardNumber(hand, number).size() == 4;
}

void HandArrangement::sortGroups(GroupList& list, GroupOrder order, bool flag) {
    // The order function may answer 1 for a tie, as compareGroupCardsByNumber does, and with flag
    // true tied groups are then swapped as well.
    const int outOfOrder = flag ? 1 : -1;
    exchangeSort(list, [order, outOfOrder](const CardSet& atP, const CardSet& atI) {
        return order(atP, atI) == outOfOrder;
    });
}

HandArrangement::GroupList HandArrangement::sequenceCandidates(const CardSet& sorted) {
    GroupList candidates;
    const std::size_t n = sorted.size();
    for (std::size_t j = 0; j < n; ++j) {
        CardSet seq{sorted[j]};
        std::size_t topAt = j;
        for (std::size_t k = j + 1; k < n; ++k) {
            // Comparing with the last card taken skips further cards of the same number. Ids 0, 3,
            // 5, 10 (3, 3, 4, 5) give 0, 5, 10 from the first place and 3, 5, 10 from the second.
            if (!isTwo(sorted[k]) && cardNumber(sorted[k]) == cardNumber(seq.back()) + 1) {
                seq.push_back(sorted[k]);
                topAt = k;
            }
        }
        if (seq.size() < 3) continue;
        // End on the highest suit of the top number.
        while (topAt + 1 < n && cardNumber(sorted[topAt + 1]) == cardNumber(seq.back())) {
            ++topAt;
            seq.back() = sorted[topAt];
        }
        candidates.push_back(seq);
    }
    return candidates;
}

HandArrangement::GroupList HandArrangement::pairRunCandidates(const CardSet& sorted) {
    GroupList candidates;
    const std::size_t n = sorted.size();
    for (std::size_t c = 0; c + 1 < n; ++c) {
        if (cardNumber(sorted[c]) != cardNumber(sorted[c + 1])) continue;
        CardSet run{sorted[c]};
        bool waitingForPartner = true;
        for (std::size_t k = c + 1; k < n; ++k) {
            const int id = sorted[k];
            if (waitingForPartner) {
                if (cardNumber(id) != cardNumber(run.back())) {
                    // In an ascending set the partner must come directly next. If it does not, the
                    // lone opening card is dropped and the run ends there.
                    run.pop_back();
                    break;
                }
                run.push_back(id);
                waitingForPartner = false;
            } else if (!isTwo(id) && cardNumber(id) == cardNumber(run.back()) + 1) {
                run.push_back(id);
                waitingForPartner = true;
            }
        }
        // The count is odd only when the set ended while a card was still waiting for its partner.
        if (run.size() % 2 != 0) run.pop_back();
        if (run.size() >= 6) candidates.push_back(run);
    }
    return candidates;
}

void HandArrangement::arrange(CardSet& hand, int mode, GroupOrder groupOrder, GroupOrder numberOrder) {
    if (mode != 0 && mode != 1) return;
    CardSet work = hand;
    GroupList groups;

    if (mode == 1) {
        for (int id : work) groups.push_back(CardSet{id});
        sortGroups(groups, numberOrder, true);
    } else {
        if (work.size() >= 4) {
            // The card that moves into position i after a removal is not looked at as the start of a four.
            for (std::size_t i = 0; i < work.size(); ++i) {
                std::vector<std::size_t> at{i};
                for (std::size_t j = i + 1; j < work.size() && at.size() < 4; ++j) {
                    if (cardNumber(work[j]) == cardNumber(work[i])) at.push_back(j);
                }
                if (at.size() < 4) continue;
                CardSet four;
                for (std::size_t p : at) four.push_back(work[p]);
                // Positions were collected in ascending order; erasing from the back keeps the
                // remaining ones valid.
                for (auto p = at.rbegin(); p != at.rend(); ++p) work.erase(work.begin() + *p);
                groups.push_back(four);
            }
        }

        // Each pass removes a group of at least three cards, so the loop ends. The removals can
        // break up other candidates, which is why they are all rebuilt every time.
        while (work.size() >= 3) {
            sortCards(work);
            GroupList candidates = sequenceCandidates(work);
            GroupList runs = pairRunCandidates(work);
            candidates.insert(candidates.end(), runs.begin(), runs.end());
            if (candidates.empty()) break;
            sortGroups(candidates, groupOrder, true);
            const CardSet& best = candidates.front();
            groups.push_back(best);
            // One card out per card of the group, so a repeated id from a peer loses no card.
            for (int id : best) {
                const auto at = std::find(work.begin(), work.end(), id);
                if (at != work.end()) work.erase(at);
            }
        }

        // Leftovers: groups of one number; one or two cards left stay singles, even a pair.
        GroupList leftovers;
        const bool byNumber = work.size() >= 3;
        // Each card is compared only with the last group, so equal numbers have to stand side by
        // side.
        if (byNumber) sortCards(work);
        for (int id : work) {
            if (byNumber && !leftovers.empty() && cardNumber(leftovers.back().back()) == cardNumber(id)) {
                leftovers.back().push_back(id);
            } else {
                leftovers.push_back(CardSet{id});
            }
        }
        groups.insert(groups.end(), leftovers.begin(), leftovers.end());
        // Fours, runs and leftovers are ordered together here; the order in which they were found
        // does not settle their final place.
        sortGroups(groups, groupOrder, true);
    }

    CardSet arranged;
    arranged.reserve(hand.size());
    for (CardSet& group : groups) {
        // Fours were gathered in hand order, so their suits are put in order here.
        sortCards(group);
        arranged.insert(arranged.end(), group.begin(), group.end());
    }
    hand = arranged;
}

}  // namespace cardrules
