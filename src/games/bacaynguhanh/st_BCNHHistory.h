#pragma once

#include <cstdint>
#include <vector>

// One past round of the spare history panel: records of an int, a door, a count and two ints.
struct st_BCNHHistory {
    struct Slot {
        int32_t first = 0;
        int32_t door = 0;
        int32_t count = 0;
        int32_t fourth = 0;
        int32_t fifth = 0;
    };
    std::vector<Slot> slots;

    // The doors below 6, each repeated its count times, in order.
    std::vector<int> getSlotResult() const {
        std::vector<int> doors;
        for (const Slot& s : slots) {
            if (s.door < 0 || s.door >= 6) continue;
            // A count is a die count: three at most.
            for (int32_t i = 0; i < s.count && i < 3; ++i) doors.push_back(s.door);
        }
        return doors;
    }
};
