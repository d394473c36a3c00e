#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/rules/CardId.h"

// Card sets written as "3s 10h Qd 2c" (suits s c d h, "??" a face-down card) for readable tables.
namespace cardnames {

inline int parseCard(const std::string& word) {
    if (word == "??") return -1;
    static const std::string ranks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    static const std::string suits = "scdh";
    const std::string rank = word.substr(0, word.size() - 1);
    const auto suit = suits.find(word.back());
    for (int r = 0; r < 13; ++r) {
        if (ranks[r] == rank && suit != std::string::npos) return r * 4 + static_cast<int>(suit);
    }
    throw std::invalid_argument("bad card: " + word);
}

inline cardrules::CardSet cards(const std::string& text) {
    cardrules::CardSet set;
    std::istringstream in(text);
    std::string word;
    while (in >> word) set.push_back(parseCard(word));
    return set;
}

inline std::string name(int id) {
    static const char* ranks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    if (!cardrules::isCardId(id)) return "??";
    return std::string(ranks[id >> 2]) + "scdh"[id & 3];
}

inline std::string names(const cardrules::CardSet& set) {
    std::string text;
    for (int id : set) text += (text.empty() ? "" : " ") + name(id);
    return text;
}

// Ascending copy, for comparing sets whose order does not matter.
inline cardrules::CardSet sorted(cardrules::CardSet set) {
    std::sort(set.begin(), set.end());
    return set;
}

// Seeded deal of `hands` hands of `size` cards from one deck.
inline std::vector<cardrules::CardSet> deal(std::mt19937& rng, int hands, int size) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::vector<cardrules::CardSet> result(hands);
    for (int h = 0; h < hands; ++h) result[h].assign(deck.begin() + h * size, deck.begin() + (h + 1) * size);
    return result;
}

// Every subset of a small set, in the set's order.
inline std::vector<cardrules::CardSet> subsets(const cardrules::CardSet& set) {
    std::vector<cardrules::CardSet> all;
    const unsigned n = static_cast<unsigned>(set.size());
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        cardrules::CardSet sub;
        for (unsigned i = 0; i < n; ++i) {
            if (mask & (1u << i)) sub.push_back(set[i]);
        }
        all.push_back(sub);
    }
    return all;
}

}  // namespace cardnames
