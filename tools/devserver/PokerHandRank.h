#pragma once

#include <vector>

namespace devserver {

// The server's judgement of a Poker hand: the best five of up to seven cards. Card ids are 0 to
// 51, rank id >> 2 with the ace first, suit id & 3.
struct PokerHandRank {
    int kind = 10;             // the client's hand kinds: 1 pair .. 9 royal flush, 10 high card
    std::vector<int> score;    // compares hands: category first, then the ranks that decide
    std::vector<int> best;     // the five cards, the made group first, then by rank
    std::vector<int> kickers;  // the best five outside the made group

    // The best hand of the cards (five to seven).
    static PokerHandRank of(const std::vector<int>& cards);
    bool beats(const PokerHandRank& other) const { return score > other.score; }
    bool ties(const PokerHandRank& other) const { return score == other.score; }
};

}  // namespace devserver
