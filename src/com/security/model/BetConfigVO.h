#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bet levels of the current game; entry i of every list belongs to level i. Class-wide.
class BetConfigVO {
public:
    BetConfigVO() {}

    static std::vector<int64_t> bet;
    static std::vector<bool> status;         // level open
    static std::vector<bool> releaseStatus;  // copy of status shown by the bet list
    static std::vector<int64_t> minbuy;      // least buy-in per level (Poker)
    static std::vector<int64_t> maxbuy;      // largest buy-in per level (Poker)
    static int version;

    // The bet configuration text of command 1015. An empty or broken text changes
    // nothing; a mistyped entry reads as 0 (false for status) so levels stay aligned.
    // "maxbuy" may be missing or shorter than "minbuy": readers check each length.
    static bool updateByJSON(const std::string& text);
    // Copies status into releaseStatus; both arguments are ignored.
    static void updateBetConfigByGame(const std::string& game, int64_t gold);
    // Whether gold covers bet times the game's factor; false for other games.
    static bool betConfigByGame(const std::string& game, int64_t gold, int64_t bet);
};
