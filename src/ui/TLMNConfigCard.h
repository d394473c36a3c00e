#pragma once

#include <vector>

// The Tien Len (and Sam) test layouts: the deck is the list of ids of a layout.
class TLMNConfigCard : public std::vector<int> {
public:
    // Layouts 1 to 29; any other number leaves the list empty.
    void getConfigcards(int n);
};

using SAMConfigCard = TLMNConfigCard;
