#pragma once

#include <vector>

#include "games/baucua/st_BauCuaSlotInfo.h"

// One past round.
struct st_BauCuaHistory {
    static constexpr int kDice = 3;

    std::vector<st_BauCuaSlotInfo> slots;

    // The faces of the round: each die-face entry's door repeated its count times, in order;
    // further doors give nothing. Three dice show at most three faces, so a count beyond that
    // is not believed.
    std::vector<int> getSlotResult() const {
        std::vector<int> faces;
        for (const st_BauCuaSlotInfo& s : slots) {
            if (s.door < 0 || s.door >= 6) continue;
            for (int i = 0; i < s.count && faces.size() < static_cast<size_t>(kDice); ++i)
                faces.push_back(s.door);
        }
        return faces;
    }
};
