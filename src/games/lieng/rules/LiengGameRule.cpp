/*
 * Returns fixed results without reading either argument, so hands of any size are accepted.
 */
#include "games/lieng/rules/LiengGameRule.h"

int LiengGameRule::SoSanhChi(const std::vector<int>&, const std::vector<int>&) {
    return 0;
}

std::vector<int> LiengGameRule::SoSanhBai(const std::vector<int>&, const std::vector<int>&) {
    return {};
}
