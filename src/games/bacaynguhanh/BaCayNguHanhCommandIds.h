#pragma once

#include <cstdint>

#include "games/baucua/BauCuaCommandIds.h"

// Ba Cay Ngu Hanh speaks the Bau Cua commands, plus the jackpot win.
namespace BaCayNguHanhCommandIds {

using namespace BauCuaCommandIds;
constexpr int16_t kJackPot = 30012;  // short door, int won, int jackpot, int gold

}  // namespace BaCayNguHanhCommandIds

// The board: five element doors and the house's hand.
namespace BaCayNguHanhTable {

constexpr int kElementDoors = 5;  // 0 to 4 take bets
constexpr int kHouse = 5;         // holds the dealer's cards, takes no bets
constexpr int kDoors = 6;
constexpr int kCardsPerDoor = 3;

inline bool isDoor(int door) {
    return door >= 0 && door < kDoors;
}

}  // namespace BaCayNguHanhTable
