#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the Ba Cay table. The room commands every table shares are TableCommandIds'.
namespace BaCayCommandIds {

constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // received: a player left; sent: leave
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kStartGameRequest = 3013;  // the banker starts the hand, empty body
constexpr int16_t kStartGame = 3014;
constexpr int16_t kGameEnd = 3015;          // no payload read
constexpr int16_t kRequestViewInfo = 3100;  // sent with an empty body, answered by 3101
constexpr int16_t kViewInfo = 3101;
constexpr int16_t kInviteBetExtra = 3300;     // both ways
constexpr int16_t kPlayerShowCard = 3301;     // both ways; sent with an empty body
constexpr int16_t kPlayerJoinChicken = 3302;  // both ways; sent with an empty body
constexpr int16_t kPlayerBet = 3303;          // both ways
constexpr int16_t kPlayerCard = 3304;
constexpr int16_t kBetStart = 3305;
constexpr int16_t kUpdatePlayerData = 3306;
constexpr int16_t kResponseBetExtra = 3307;  // both ways
constexpr int16_t kBetExtraResult = 3308;
constexpr int16_t kRoomInfo = 3309;
constexpr int16_t kThiChuongResult = 3310;
constexpr int16_t kChangeDealer = 3311;
constexpr int16_t kGameResult = 3312;
constexpr int16_t kBetError = 3313;
constexpr int16_t kTableReconnect = TableCommandIds::kReconnect;

}  // namespace BaCayCommandIds

// Sizes and marks of the Ba Cay table as the packets carry them.
namespace BaCayTable {

constexpr int kChairs = 6;
constexpr int kHandCards = 3;
constexpr int kFaceDownCard = 55;  // what the client fills in for cards it has not been told
constexpr int kNoChair = 255;
constexpr int kBankerUnknown = 159;  // until the first room info

}  // namespace BaCayTable
