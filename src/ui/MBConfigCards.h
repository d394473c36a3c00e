#pragma once

#include <vector>

// The Mau Binh test layouts: the deck is the list of ids of a layout.
class MBConfigCards : public std::vector<int> {
public:
    // Layouts 1 to 31; any other number leaves the list empty.
    void getConfigCards(int n);
};
