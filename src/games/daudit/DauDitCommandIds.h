#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the DauDit table (the GS table reads the same records). The room commands every
// table shares are TableCommandIds'.
namespace DauDitCommandIds {

constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // received: a player left; sent: leave
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kStartGameRequest = 3013;  // the banker starts the hand, empty body
constexpr int16_t kStartGame = 3014;
constexpr int16_t kGameEnd = 3015;   // no payload read
constexpr int16_t kViewInfo = 3100;  // both ways; sent with an empty body
constexpr int16_t kPlayerShowNum = 3301;
constexpr int16_t kPlayerNumbers = 3304;
constexpr int16_t kUpdatePlayerData = 3306;
constexpr int16_t kRoomInfo = 3309;
constexpr int16_t kChangeDealer = 3311;
constexpr int16_t kGameResult = 3312;
constexpr int16_t kChonBong = 3323;       // both ways: the banker's option
constexpr int16_t kButtonShowNum = 3324;  // both ways; sent with an empty body
constexpr int16_t kTimeChoiceBong = 3325;
constexpr int16_t kTableReconnect = TableCommandIds::kReconnect;

}  // namespace DauDitCommandIds

// Sizes and marks of the DauDit table as the packets carry them.
namespace DauDitTable {

constexpr int kChairs = 7;
constexpr int kRowNumbers = 7;  // positions 0..6 of a seat's row
constexpr int kOptions = 6;     // the banker's options 0..5
constexpr int kNoChair = 255;
constexpr int kNoNumber = -1;

}  // namespace DauDitTable
