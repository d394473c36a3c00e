/*
 * Builds suggested plays by walking the hand and adding cards that fit. The upward walks need the
 * hand ascending, because each next number must come after the one below it. Group and pair steps
 * expect play to hold the first card already and touch result only when the play is complete. For
 * runs, beatRun calls climbToTop when the first card is below the top, then fillRun; offer finally
 * passes the result through keepSelection and selectionWith before the rule check. The run steps
 * read the ends of the play, so it must not be empty.
 */
#include "games/rules/SuggestionSteps.h"

#include "games/rules/CardSetRules.h"

namespace cardrules {

void SuggestionSteps::appendTo(CardSet& to, const CardSet& from) {
    to.insert(to.end(), from.begin(), from.end());
}

CardSet SuggestionSteps::selectionWith(const CardSet& selected, const CardSet& added) {
    CardSet play = selected;
    for (int id : added) {
        // Checking against the growing play also drops repeats within added.
        if (!CardSetRules::checkIn(id, play)) play.push_back(id);
    }
    return play;
}

void SuggestionSteps::completeGroup(CardSet& play, CardSet& result, const CardSet& sortedHand, int first,
                                    std::size_t size) {
    const int firstNumber = cardNumber(first);
    for (int id : sortedHand) {
        if (play.size() >= size) break;
        if (cardNumber(id) == firstNumber && id != first) play.push_back(id);
    }
    if (play.size() == size) appendTo(result, play);
}

void SuggestionSteps::completePair(CardSet& play, CardSet& result, const CardSet& sortedHand, int first,
                                   int lastTop) {
    const int firstNumber = cardNumber(first);
    // Ids rank by number, then suit. With lastTop 21, first 22 already outranks it and may take 20
    // as partner, while first 20 needs an id above 20.
    const bool anyPartner = lastTop < first;
    for (int id : sortedHand) {
        if (cardNumber(id) == firstNumber && id != first && (anyPartner || id > first)) {
            play.push_back(id);
            break;
        }
    }
    if (play.size() == 2) appendTo(result, play);
}

bool SuggestionSteps::climbToTop(CardSet& play, const CardSet& sortedHand, int top, std::size_t length) {
    for (int id : sortedHand) {
        if (play.size() >= length || play.back() >= top) break;
        if (!isTwo(id) && cardNumber(id) == cardNumber(play.back()) + 1) play.push_back(id);
    }
    // For length 3 and top 17, a climb 8, 12, 16 has the right number but too low a suit; holding
    // 19 lifts the end to 19.
    if (play.size() == length && cardNumber(play.back()) == cardNumber(top) && play.back() < top) {
        for (int id : sortedHand) {
            if (play.back() >= top) break;
            if (cardNumber(id) == cardNumber(top) && id > play.back()) play.back() = id;
        }
    }
    return play.back() >= top;
}

void SuggestionSteps::fillRun(CardSet& play, const CardSet& sortedHand, int firstNumber, std::size_t length) {
    if (play.size() >= length) return;
    // Going down, the higher suits of a number come first, so the front is replaced until its
    // lowest suit stands there. From 16 with length 3, the hand 9, 11, 12, 14, 16 gives 9, 12, 16.
    // The firstNumber test keeps the starting card from being replaced.
    for (auto it = sortedHand.rbegin(); it != sortedHand.rend(); ++it) {
        const int id = *it;
        const int frontNumber = cardNumber(play.front());
        if (cardNumber(id) < firstNumber && cardNumber(id) == frontNumber && id < play.front()) {
            play.front() = id;
        } else if (play.size() < length && cardNumber(id) == frontNumber - 1) {
            play.insert(play.begin(), id);
        }
    }
    for (int id : sortedHand) {
        if (play.size() >= length) break;
        if (!isTwo(id) && cardNumber(id) == cardNumber(play.back()) + 1) play.push_back(id);
    }
}

CardSet SuggestionSteps::keepSelection(const CardSet& result, const CardSet& selected) {
    CardSet kept = result;
    for (int id : selected) {
        if (CardSetRules::checkIn(id, kept)) continue;
        for (int& other : kept) {
            // Only a card that is not selected gives way, so one selected card cannot push out
            // another. With 14 selected, 8, 12, 16 becomes 8, 14, 16.
            if (cardNumber(other) == cardNumber(id) && !CardSetRules::checkIn(other, selected)) {
                other = id;
                break;
            }
        }
    }
    CardSet unique;
    for (int id : kept) {
        if (!CardSetRules::checkIn(id, unique)) unique.push_back(id);
    }
    return unique;
}

void SuggestionSteps::extendRun(CardSet& run, const CardSet& sortedHand, int highNumber) {
    for (int id : sortedHand) {
        if (!isTwo(id) && cardNumber(id) == cardNumber(run.back()) + 1) run.push_back(id);
    }
    // Walking down takes the highest suit of each lower number, whereas the upward walk above
    // takes the lowest of each higher one.
    for (auto it = sortedHand.rbegin(); it != sortedHand.rend(); ++it) {
        if (cardNumber(*it) == cardNumber(run.front()) - 1) run.insert(run.begin(), *it);
    }
    if (cardNumber(run.back()) > highNumber) {
        // The hand is walked highest first, so the first higher suit met is the highest.
        for (auto it = sortedHand.rbegin(); it != sortedHand.rend(); ++it) {
            if (cardNumber(*it) == cardNumber(run.back()) && *it > run.back()) {
                run.back() = *it;
                break;
            }
        }
    }
}

}  // namespace cardrules
