// Touch suggestion of TLMNLogic: completes a partial selection into a play.
#include <algorithm>

#include "games/rules/SuggestionSteps.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"

using cardrules::cardNumber;
using cardrules::exchangeSort;
using cardrules::isTwo;
using cardrules::kNumberTwo;
using Steps = cardrules::SuggestionSteps;

// The first selected card steers the search. The result starts as a copy of the selection, and a
// case below extends or replaces it when the hand holds an answer to the last play. Where no case
// fits, the unchanged selection goes on to the final step.
TLMNLogic::CardSet TLMNLogic::OnTurnPlay(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    if (selected.empty()) return {};
    const int first = selected[0];
    const int firstNumber = cardNumber(first);
    CardSet play{first};
    CardSet result = selected;
    CardSet sortedHand = hand;
    sortCards(sortedHand);
    const GroupList runs = pairRunCandidates(sortedHand);
    CardSet last = lastPlay;
    const int lastKind = GetGroupKind(last);
    const std::size_t lastSize = last.size();
    // The -1 keeps back() from being called on an empty set. The pair-run cases compare top with
    // the last card of a candidate run.
    const int top = last.empty() ? -1 : last.back();

    auto firstRun = [&runs](auto accept) -> const CardSet* {
        for (const CardSet& run : runs) {
            if (accept(run)) return &run;
        }
        return nullptr;
    };
    auto firstRunOf8 = [&]() { return firstRun([](const CardSet& run) { return run.size() >= 8; }); };
    auto completeGroup = [&](std::size_t size) {
        Steps::completeGroup(play, result, sortedHand, first, size);
    };

    switch (lastKind) {
        case SEQUENCE:
            // False: no run with this card at its foot reaches the top of the last play.
            if (!Steps::beatRun<TLMNRule>(play, result, sortedHand, last)) return {};
            break;
        case SAME_NUMBER: {
            const int lastNumber = cardNumber(last[0]);
            // Three answers to a pair of 2s are tried: another pair of 2s when a 2 was touched,
            // otherwise a run of at least four pairs, otherwise all four cards of the touched
            // number.
            if (lastSize == 2 && lastNumber == kNumberTwo) {
                if (isTwo(first)) {
                    for (int id : sortedHand) {
                        if (isTwo(id) && id != first) {
                            play.push_back(id);
                            break;
                        }
                    }
                    // If the hand has no second 2, play still holds one card and the selection
                    // stays as it was. With two, the higher top id decides.
                    if (play.size() == 2 && GetMaxID(play) > GetMaxID(last)) result = play;
                } else if (const CardSet* run = firstRunOf8()) {
                    result = *run;
                } else {
                    const CardSet same = GetCardNumber(sortedHand, firstNumber);
                    Steps::appendTo(play, same);
                    if (same.size() == 4) Steps::appendTo(result, play);
                }
            } else if (lastSize == 2) {
                // An equal number is let through because two pairs of 7 can meet and their suits
                // still differ.
                if (firstNumber >= lastNumber) {
                    Steps::completePair(play, result, sortedHand, first, last[1]);
                }
            } else if (lastSize == 3) {
                // Here the number must be strictly higher: a deck has four cards of each number,
                // so two triples of 7 cannot meet.
                if (firstNumber > lastNumber) completeGroup(3);
            } else if (lastSize == 4) {
                if (first > last[0]) {
                    completeGroup(4);
                } else if (const CardSet* run = firstRunOf8()) {
                    result = *run;
                }
            }
            break;
        }
        case SINGLE: {
            // On any single but a 2 the selection goes straight to the final step. On a 2, pair
            // runs are searched before a four of a kind, so a card that belongs to both yields the
            // run.
            if (!isTwo(last[0])) break;
            if (const CardSet* run = firstRun([&](const CardSet& r) { return checkIn(first, r); })) {
                result = *run;
            } else if (CardInFour(sortedHand, firstNumber)) {
                result = GetCardNumber(sortedHand, firstNumber);
            }
            break;
        }
        case FOUR_PAIRS: {
            const CardSet* run = firstRun([&](const CardSet& r) {
                // A run of eight cards must end in a higher card than the last play. Ten cards win
                // by length, whatever they end in.
                return checkIn(first, r) && ((r.size() == 8 && r.back() > top) || r.size() == 10);
            });
            if (run) result = *run;
            break;
        }
        case FIVE_PAIRS: {
            const CardSet* run = firstRun(
                [&](const CardSet& r) { return checkIn(first, r) && r.size() == 10 && r.back() > top; });
            if (run) result = *run;
            break;
        }
        case THREE_PAIRS: {
            // A four of a kind takes precedence over pair runs here, and the break skips the run
            // search.
            if (CardInFour(sortedHand, firstNumber)) {
                Steps::appendTo(result, GetCardNumber(sortedHand, firstNumber));
                break;
            }
            const CardSet* run = firstRun([&](const CardSet& r) {
                // Three pairs need a higher last card, while four pairs or more are accepted on
                // length alone.
                return checkIn(first, r) && ((r.size() == 6 && r.back() > top) || r.size() >= 8);
            });
            if (run) result = *run;
            break;
        }
        default:
            break;
    }

    // Except for an empty selection and a failed beatRun, all paths end here. The caller's own
    // lastPlay and selected are passed, not the working copies.
    return Steps::offer<TLMNRule>(lastPlay, selected, result);
}

// Completes a selection that opens a round. Three cards of one number ask for the fourth, three
// cards with a pair among them ask for a pair run, and two cards of different numbers ask for a
// sequence. Other selections, such as a plain pair or four cards, give an empty set.
TLMNLogic::CardSet TLMNLogic::CheckGroup(const CardSet& lastPlay, const CardSet& selected,
                                         const CardSet& hand) {
    if (!lastPlay.empty() || selected.size() < 2) return {};
    CardSet chosen = selected;
    if (chosen.size() == 3) {
        if (GetGroupKind(chosen) == SAME_NUMBER) return HasFourType2(lastPlay, chosen, hand);
        const bool twoShareANumber =
            cardNumber(chosen[0]) == cardNumber(chosen[1]) || cardNumber(chosen[1]) == cardNumber(chosen[2]);
        if (!twoShareANumber) return {};
        // The order sets the preference: Auto5Pair starts from a four-pair run, so the three-pair
        // search is asked only when no four-pair run covers the selection.
        CardSet run = Auto5Pair(lastPlay, chosen, hand);
        if (run.empty()) run = Auto4Pair(lastPlay, chosen, hand);
        if (run.empty()) run = Has3DoiThongType2(lastPlay, chosen, hand);
        return run;
    }
    // Two cards keep the order they were selected in: a run only grows from the lower to the higher.
    if (chosen.size() == 2 && cardNumber(chosen[0]) != cardNumber(chosen[1])) {
        return AutoSequence(lastPlay, chosen, hand);
    }
    return {};
}

// Builds a sequence between two selected cards and then tries to carry it past the higher one. An
// empty set means the gap could not be filled or the rule check refused the run.
TLMNLogic::CardSet TLMNLogic::HasSequence(const CardSet& lastPlay, const CardSet& selected,
                                          const CardSet& hand) {
    if (!lastPlay.empty() || selected.size() != 2) return {};
    CardSet sortedHand = hand;
    sortCards(sortedHand);
    const int low = selected[0];
    const int high = selected[1];
    const int highNumber = cardNumber(high);
    CardSet run{low};

    if (highNumber == cardNumber(low) + 1) {
        run.push_back(high);
    } else if (highNumber > cardNumber(low) + 1) {
        // One pass is enough because the hand is sorted, and each missing number takes the first
        // card that fits. With 5 and 8 selected, the run grows 5, 6, 7, stops because 7 + 1 is 8,
        // and then takes the selected 8.
        for (int id : sortedHand) {
            if (cardNumber(run.back()) + 1 == highNumber) break;
            if (cardNumber(id) == cardNumber(run.back()) + 1) run.push_back(id);
        }
        if (cardNumber(run.back()) + 1 == highNumber) run.push_back(high);
    }
    // The higher card is absent when a number in between is missing or when the cards were
    // selected from high to low. Both cases end here.
    if (!checkIn(high, run)) return {};
    Steps::extendRun(run, sortedHand, highNumber);
    if (TLMNRule::CheckValidCard(lastPlay, run) != TLMNRule::ALLOWED) return {};
    return run;
}

TLMNLogic::CardSet TLMNLogic::AutoSequence(const CardSet& lastPlay, const CardSet& selected,
                                           const CardSet& hand) {
    CardSet run = HasSequence(lastPlay, selected, hand);
    sortCards(run);
    return run;
}

// Takes the four cards from the hand, so the selection only has to name the number. Fewer than
// four in the hand give an empty set.
TLMNLogic::CardSet TLMNLogic::HasFourType2(const CardSet& lastPlay, const CardSet& selected,
                                           const CardSet& hand) {
    CardSet group = selected;
    if (GetGroupKind(group) != SAME_NUMBER) return {};
    const CardSet four = GetCardNumber(hand, cardNumber(group[0]));
    if (four.size() != 4) return {};
    if (lastPlay.empty()) return four;
    // Against a 2 the check answers such a cut with CUT_TWO, so this offers nothing.
    const bool lastIsTwos =
        (lastPlay.size() == 1 || lastPlay.size() == 2) && GetNumber(lastPlay) == kNumberTwo;
    if (lastIsTwos && TLMNRule::CheckValidCard(lastPlay, four) == TLMNRule::ALLOWED) return four;
    return {};
}

// Finds consecutive pairs that cover the selection by sliding a window over the paired numbers of
// the hand. It works only on an open round. The run comes back unsorted, with the selected cards
// first, so callers that need order sort it.
TLMNLogic::CardSet TLMNLogic::pairRunThrough(const CardSet& lastPlay, const CardSet& selected,
                                             const CardSet& hand, std::size_t pairs) {
    if (!lastPlay.empty()) return {};
    // Paired numbers in the order the hand meets their second card.
    std::vector<int> numbers;
    int count[kNumberTwo + 1] = {};
    for (int id : hand) {
        const int number = cardNumber(id);
        if (number < 3 || number == kNumberTwo) continue;
        // Testing for exactly 2 lists a number once, even when the hand holds three or four of it.
        if (++count[number] == 2) numbers.push_back(number);
    }
    if (numbers.size() < pairs) return {};
    // Six numbers are enough for a thirteen-card hand, which cannot hold more than six different
    // pairs. The window below needs them in descending order.
    std::vector<int> head(numbers.begin(), numbers.begin() + std::min<std::size_t>(6, numbers.size()));
    exchangeSort(head, [](int atP, int atI) { return atP < atI; });
    std::copy(head.begin(), head.end(), numbers.begin());

    // The last start keeps windows of three or four inside the six sorted numbers: 3 + 3 and 2 + 4
    // both end at six. For five pairs the size test in the loop is the tighter limit.
    const std::size_t lastStart = pairs == 4 ? 2 : 3;
    CardSet found;
    for (std::size_t w = 0; w <= lastStart && w + pairs <= numbers.size(); ++w) {
        const int highest = numbers[w];
        const int lowest = numbers[w + pairs - 1];
        // The numbers are distinct and descending, so the difference alone proves they are
        // consecutive. For three pairs, 9 8 7 gives 2 and passes, while 9 8 6 gives 3 and is
        // skipped.
        if (highest - lowest != static_cast<int>(pairs) - 1) continue;
        const bool covers = std::all_of(selected.begin(), selected.end(), [&](int id) {
            return cardNumber(id) >= lowest && cardNumber(id) <= highest;
        });
        if (!covers) continue;
        // Starting from the selection keeps the player's own cards in the run. The hand then tops
        // up each number to two cards, and checkIn stops a selected card from being added twice.
        CardSet run = selected;
        for (int number = highest; number >= lowest; --number) {
            for (int id : hand) {
                if (GetCardNumber(run, number).size() >= 2) break;
                if (cardNumber(id) == number && !checkIn(id, run)) run.push_back(id);
            }
        }
        // A later window overwrites an earlier one, so the lowest fitting run wins. With pairs 9 8
        // 7 6 and a selection within 8 and 7, three pairs give 8 7 6, not 9 8 7.
        found = run;
    }
    return found;
}

TLMNLogic::CardSet TLMNLogic::Has4DoiThongType2(const CardSet& lastPlay, const CardSet& selected,
                                                const CardSet& hand) {
    return pairRunThrough(lastPlay, selected, hand, 4);
}

TLMNLogic::CardSet TLMNLogic::Has3DoiThongType2(const CardSet& lastPlay, const CardSet& selected,
                                                const CardSet& hand) {
    return pairRunThrough(lastPlay, selected, hand, 3);
}

TLMNLogic::CardSet TLMNLogic::Has5DoiThongType2(const CardSet& lastPlay, const CardSet& selected,
                                                const CardSet& hand) {
    return pairRunThrough(lastPlay, selected, hand, 5);
}

// Starts from a four-pair run and tries to shorten it, so that an end pair does not break up a
// four of a kind the player has not picked a pair from. If no shorter run covers the selection,
// the four pairs are returned.
TLMNLogic::CardSet TLMNLogic::Auto5Pair(const CardSet& lastPlay, const CardSet& selected,
                                        const CardSet& hand) {
    CardSet four = Has4DoiThongType2(lastPlay, selected, hand);
    if (four.empty()) return {};
    sortCards(four);
    const int fourLowest = GetMinNumber(four);
    const int fourHighest = GetMaxNumber(four);
    const int selectedLowest = GetMinNumber(selected);
    const int selectedHighest = GetMaxNumber(selected);
    auto coversSelection = [&](const CardSet& run) {
        return GetMinNumber(run) <= selectedLowest && GetMaxNumber(run) >= selectedHighest;
    };

    CardSet shorter;
    for (int id : four) {
        const int number = cardNumber(id);
        // Cards stay when their number is doubled in the selection or is not a four in the hand.
        // An inner number stays too, since removing it would split the run.
        if (CheckDoubleCardNumber(selected, number) || !CardInFour(hand, number)) {
            shorter.push_back(id);
        } else if (number > fourLowest && number < fourHighest) {
            shorter.push_back(id);
        } else if (HasDoiThong(shorter)) {
            // An end pair that would break an untouched four: stop before it, or drop what came before.
            if (coversSelection(shorter)) return shorter;
            shorter.clear();
        } else if (shorter.size() >= 4) {
            shorter.push_back(id);
        }
    }
    // Covers the case where only the low end was dropped: 55667788 with four 5s in the hand leaves
    // 667788, which must still span the selection.
    if (HasDoiThong(shorter) && coversSelection(shorter)) return shorter;
    return four;
}

TLMNLogic::CardSet TLMNLogic::Auto4Pair(const CardSet& lastPlay, const CardSet& selected,
                                        const CardSet& hand) {
    CardSet run = Has4DoiThongType2(lastPlay, selected, hand);
    sortCards(run);
    return run;
}
