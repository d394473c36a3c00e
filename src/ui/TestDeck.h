#pragma once

#include <initializer_list>
#include <vector>

// Builds the developer test layouts: valid card ids (0 to 51), each at most once.
class TestDeck {
public:
    // `prefix` first, then the ids not yet used, walked from a start that `layout` picks, until
    // the list holds `length` ids (at most 52).
    static std::vector<int> build(std::initializer_list<int> prefix, int length, int layout);
};
