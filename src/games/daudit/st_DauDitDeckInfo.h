#pragma once

#include <vector>

// One seat's row as the table's state carries it (3100, 3900).
struct st_DauDitDeckInfo {
    int chair = 0;
    bool opened = false;
    std::vector<int> numbers;  // only when opened; at most a row
};
