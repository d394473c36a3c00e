// Touch suggestion of SAMLogic: completes a partial selection into a play.
#include <algorithm>

#include "games/rules/SuggestionSteps.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"

using cardrules::cardNumber;
using cardrules::isTwo;
using cardrules::kNumberTwo;
using Steps = cardrules::SuggestionSteps;

namespace {

// The highest card of a classified run in the run's own order: a run that wraps (A-2-3, 2-3-4...)
// is sorted with its ace and 2 last, yet tops at its highest card below the ace.
int runTop(const SAMLogic::CardSet& run) {
    constexpr int kNumberAce = 14;
    if (!isTwo(run.back())) return run.back();
    int top = run.front();
    for (int id : run)
        if (cardNumber(id) < kNumberAce) top = id;
    return top;
}

}  // namespace

SAMLogic::CardSet SAMLogic::OnTurnPlay(const CardSet& lastPlay, const CardSet& selected,
                                       const CardSet& hand) {
    if (selected.empty()) return {};
    const int first = selected[0];
    const int firstNumber = cardNumber(first);
    CardSet play{first};
    CardSet result = selected;
    CardSet sortedHand = hand;
    sortCards(sortedHand);
    CardSet last = lastPlay;
    const int lastKind = GetGroupKind(last);
    const std::size_t lastSize = last.size();

    auto completeGroup = [&](std::size_t size) {
        Steps::completeGroup(play, result, sortedHand, first, size);
    };
    // A four of the first card's number cuts a single 2 or a pair of 2s. Pair runs, which would cut
    // them in Tien Len, are no play here.
    auto cutWithFour = [&]() {
        if (CardInFour(sortedHand, firstNumber)) {
            result.push_back(first);
            Steps::appendTo(result, GetCardNumber(sortedHand, firstNumber));
        }
    };

    switch (lastKind) {
        case SEQUENCE:
            if (!Steps::beatRun<SAMRule>(play, result, sortedHand, last, runTop(last))) return {};
            break;
        case SAME_NUMBER: {
            const int lastNumber = cardNumber(last[0]);
            if (lastSize == 2 && lastNumber == kNumberTwo) {
                // Two 2s never beat two 2s (numbers alone decide), so only a four cuts them.
                if (!isTwo(first)) cutWithFour();
            } else if (lastSize == 2) {
                if (firstNumber > lastNumber) {
                    Steps::completePair(play, result, sortedHand, first, last[1]);
                }
            } else if (lastSize == 3) {
                if (firstNumber > lastNumber) completeGroup(3);
            } else if (lastSize == 4) {
                if (first > GetMinID(last)) completeGroup(4);
            }
            break;
        }
        case SINGLE:
            if (isTwo(last[0])) cutWithFour();
            break;
        default:
            break;
    }

    return Steps::offer<SAMRule>(lastPlay, selected, result);
}

SAMLogic::CardSet SAMLogic::CheckGroup(const CardSet& lastPlay, const CardSet& selected,
                                       const CardSet& hand) {
    if (!lastPlay.empty() || selected.size() < 2) return {};
    CardSet chosen = selected;
    if (chosen.size() == 3) {
        if (GetGroupKind(chosen) != SAME_NUMBER) return {};
        return HasFourType2(lastPlay, selected, hand);
    }
    // Two cards keep the order they were selected in: a run only grows from the lower to the higher.
    if (chosen.size() == 2 && cardNumber(chosen[0]) != cardNumber(chosen[1])) {
        return AutoSequence(lastPlay, chosen, hand);
    }
    return {};
}

SAMLogic::CardSet SAMLogic::AutoSequence(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    CardSet run = HasSequence(lastPlay, selected, hand);
    sortCards(run);
    return run;
}

SAMLogic::CardSet SAMLogic::HasSequence(const CardSet& lastPlay, const CardSet& selected,
                                        const CardSet& hand) {
    if (!lastPlay.empty() || selected.size() != 2) return {};
    CardSet sortedHand = hand;
    sortCards(sortedHand);
    const int low = selected[0];
    const int high = selected[1];
    const int highNumber = cardNumber(high);
    if (highNumber <= cardNumber(low)) return {};
    CardSet run{low};
    // Fill the numbers between the two with the lowest suit of each; a missing number gives no run.
    for (int number = cardNumber(low) + 1; number < highNumber; ++number) {
        const CardSet same = GetCardNumber(sortedHand, number);
        if (same.empty()) return {};
        run.push_back(same.front());
    }
    run.push_back(high);
    Steps::extendRun(run, sortedHand, highNumber);
    if (SAMRule::CheckValidCard(lastPlay, run) != SAMRule::ALLOWED || !checkIn(high, run)) return {};
    return run;
}

SAMLogic::CardSet SAMLogic::HasFourType2(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    return groupOfFirst(lastPlay, selected, hand, 4);
}

SAMLogic::CardSet SAMLogic::HasTrioType2(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    return groupOfFirst(lastPlay, selected, hand, 3);
}

SAMLogic::CardSet SAMLogic::HasPairType2(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    return groupOfFirst(lastPlay, selected, hand, 2);
}

SAMLogic::CardSet SAMLogic::groupOfFirst(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand, std::size_t size) {
    if (selected.empty() || !cardrules::isCardId(selected[0])) return {};
    const int number = cardNumber(selected[0]);
    // The selected cards of the number first, then the hand's others, up to the size.
    CardSet group;
    for (int id : selected) {
        if (cardNumber(id) == number && !checkIn(id, group) && group.size() < size) group.push_back(id);
    }
    for (int id : hand) {
        if (group.size() >= size) break;
        if (cardNumber(id) == number && !checkIn(id, group)) group.push_back(id);
    }
    if (group.size() != size) return {};
    if (!lastPlay.empty() && !Steps::accepted<SAMRule>(SAMRule::CheckValidCard(lastPlay, group))) return {};
    return group;
}
