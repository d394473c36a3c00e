#pragma once

#include <vector>

#include "games/rules/CardId.h"

namespace devserver {

// How a bot seat plays Tien Len: always a play the client's own rules accept.
class TienLenBot {
public:
    // Every set in the hand of one shape the rules know: singles, same-number groups, sequences
    // and pair runs (with each choice of suits for the card that breaks ties).
    static std::vector<cardrules::CardSet> candidates(const cardrules::CardSet& hand);

    // The bot's play on lastPlay: the lowest set that beats it, a chop only when nothing else
    // does, or empty to pass. Leading (lastPlay empty), the largest set that sheds the lowest
    // card; never empty while the hand holds a card.
    static cardrules::CardSet choosePlay(const cardrules::CardSet& hand, const cardrules::CardSet& lastPlay);

    // A four of a kind or a pair run: the plays that cut 2s and each other.
    static bool isBomb(const cardrules::CardSet& set);
    // Only 2s: a single 2, a pair or three of them.
    static bool isTwos(const cardrules::CardSet& set);
};

}  // namespace devserver
