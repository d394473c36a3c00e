#pragma once

#include <vector>

// The road of past results shown under the doors: the newest fifteen, oldest first.
class XocDiaRoad {
public:
    static constexpr size_t kLength = 15;

    // Appends a result and drops the oldest beyond the road's length.
    static void push(std::vector<int>& road, int result) {
        road.push_back(result);
        if (road.size() > kLength) road.erase(road.begin(), road.end() - static_cast<long>(kLength));
    }
    // The road of a whole list, as 3309 replaces it.
    static std::vector<int> from(const std::vector<int>& results) {
        std::vector<int> road;
        for (int r : results) push(road, r);
        return road;
    }
};
