#pragma once

#include <cstdint>
#include <string>
#include <vector>

// State of the current Tai Xiu game (command 8502).
struct st_TX_GameInfo {
    int32_t gameNumber = 0;             // shown as "#%d"
    std::vector<int32_t> bettorCounts;  // Tai, then Xiu
    std::vector<int64_t> sideTotals;    // gold on Tai, then on Xiu
    std::vector<int64_t> ownBets;       // the player's bet on Tai, then on Xiu
    std::vector<int8_t> results;        // recent games, oldest first: 0 Tai, 1 Xiu
    std::vector<int8_t> dice1History;   // die 1 of the recent games, oldest first
    std::vector<int8_t> dice2History;
    std::vector<int8_t> dice3History;
    std::vector<int8_t> sums;      // derived: sum of the three dice per recent game
    std::vector<int8_t> lastDice;  // derived: the dice of the newest recent game
    int32_t seconds = 0;           // left in the current phase
    int64_t reserved = 0;          // carried by the record, filled by nothing

    // The state held at start: no game, two empty sides.
    void init() {
        gameNumber = -1;
        bettorCounts = {0, 0};
        sideTotals = {0, 0};
        seconds = 0;
    }
    // Ready for the next 8502; the byte lists stay as they are.
    void clear() {
        gameNumber = -1;
        bettorCounts.clear();
        sideTotals.clear();
        ownBets.clear();
        seconds = 0;
        reserved = 0;
    }
};

// The player's result of one Tai Xiu game (command 8501, rows of 8505).
struct st_TX_ResultDetail {
    int32_t gameNumber = -1;
    std::string dateText;  // as the server words it
    std::string timeText;
    std::vector<int8_t> dice;
    int8_t side = -1;  // 0 Tai, 1 Xiu, -1 (byte 255) no result
    int64_t bet = 0;
    int64_t refund = 0;  // part of the bet given back by the balancing step
    int64_t win = 0;     // 0 when lost
};
