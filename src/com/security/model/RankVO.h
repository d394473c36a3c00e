#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One player of a top list.
struct st_Rank {
    int rank = 0;  // 1-based position
    int userId = 0;
    std::string name;
    int64_t gold = 0;
    std::string avatar;  // avatar URL, "" none
    int avatarId = 0;    // built-in avatar number
};

// The top list shown last, shared by the rank views; class-wide.
class RankVO {
public:
    RankVO() {}

    static std::vector<st_Rank> ranks_arr;

    static void clearRankArr() { ranks_arr.clear(); }
    static void pushRankArr(const st_Rank& rank) { ranks_arr.push_back(rank); }
    static std::vector<st_Rank> getRankArr() { return ranks_arr; }
    static void setRankArr(const std::vector<st_Rank>& list) { ranks_arr = list; }
};
