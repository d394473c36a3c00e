#pragma once

#include <cstdint>

// One seat's share of a result. For the banker the net is the whole change; a bettor with a net
// of 0 or more gets the stake back plus the net.
struct st_XocDiaGameResult {
    int chair = -1;
    int32_t stake = 0;
    int32_t net = 0;
};
