#pragma once

#include <vector>

// The Ba Cay (and DauDit) test layouts: the deck is the list of ids of a layout.
class BaCayConfigCards : public std::vector<int> {
public:
    // Layouts 1 to 5 and 10 to 22; any other number leaves the list empty.
    void getConfigCards(int n);
};

using DauDitConfigCards = BaCayConfigCards;
