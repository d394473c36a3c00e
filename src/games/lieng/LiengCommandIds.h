#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the Lieng table. The room commands every table shares are TableCommandIds'.
namespace LiengCommandIds {

constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // received: a player left; sent: leave
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateRoomOwner = 3011;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kStartGameRequest = 3013;  // sent, empty body
constexpr int16_t kStartGame = 3014;
constexpr int16_t kEndGame = 3015;           // empty body
constexpr int16_t kRequestSendCards = 3018;  // status refresh, empty body
constexpr int16_t kPlayerAction = 3019;      // both ways
constexpr int16_t kSummary = 3021;
constexpr int16_t kResultPoint = 3023;
constexpr int16_t kChangeTurn = 3024;
constexpr int16_t kEndCards = 3028;
constexpr int16_t kRequestViewInfo = 3100;  // sent with an empty body; the server's 3100 changes nothing
constexpr int16_t kViewInfo = 3101;
constexpr int16_t kNotifyReconnected = 3107;
constexpr int16_t kTableReconnect = TableCommandIds::kReconnect;

}  // namespace LiengCommandIds

// Sizes of the Lieng table as the packets carry it.
namespace LiengTable {

constexpr int kChairs = 6;
constexpr int kHandCards = 3;
constexpr int kTurnButtons = 4;  // fold, raise, raise x20, follow

}  // namespace LiengTable
