#include "ui/TestDeck.h"

#include <algorithm>

std::vector<int> TestDeck::build(std::initializer_list<int> prefix, int length, int layout) {
    std::vector<int> ids(prefix);
    bool used[52] = {};
    for (int id : ids) used[id] = true;
    const int target = std::min(length, 52);
    // Stepping by 7 (coprime with 52) visits every id once, so layouts differ in their order.
    for (int k = 0; k < 52 && static_cast<int>(ids.size()) < target; ++k) {
        const int id = (layout * 11 + k * 7) % 52;
        if (used[id]) continue;
        used[id] = true;
        ids.push_back(id);
    }
    return ids;
}
