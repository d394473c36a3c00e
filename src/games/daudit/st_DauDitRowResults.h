#pragma once

#include <vector>

// The results block of the table's state (3100, 3900): one entry per listed seat record, in the
// seat records' order.
struct st_DauDitRowResults {
    std::vector<int> totals;
    std::vector<int> outcomes;  // 1 win, 2 tie, 0 loss
    std::vector<std::vector<int>> returned;
    std::vector<std::vector<int>> notReturned;
};
