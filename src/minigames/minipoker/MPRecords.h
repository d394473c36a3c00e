#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of the Mini Poker payout table (command 8723).
struct st_MP_Config {
    std::vector<int8_t> cards;       // example card ids
    int type = 0;                    // combination id
    std::vector<int64_t> prizes;     // per bet level; -1 stands for the jackpot
    std::vector<int64_t> betLevels;  // only the first row's list is used
};

// One of the player's spins (command 8721).
struct st_MP_History {
    int32_t spinNumber = 0;
    std::vector<int8_t> cards;
    int32_t bet = 0;
    int64_t won = 0;
    std::string text;
};

// One ranking row (command 8725).
struct st_MP_Rank {
    int32_t hidden = 0;  // not shown
    std::vector<int8_t> cards;
    int32_t bet = 0;
    int64_t won = 0;
    std::string text;  // second column
    std::string name;
};
