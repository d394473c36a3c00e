#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the Mau Binh table. The room commands every table shares are TableCommandIds'.
namespace MauBinhCommandIds {

constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // received: a player left; sent: leave
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateRoomOwner = 3011;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kStartGameRequest = 3013;  // sent by the owner, empty body
constexpr int16_t kStartGame = 3014;
constexpr int16_t kEndGame = 3015;  // empty body
constexpr int16_t kReady = TableCommandIds::kReady;
constexpr int16_t kUnReady = TableCommandIds::kNotReady;
constexpr int16_t kRequestSendCards = 3018;  // empty body
constexpr int16_t kCompareChi = 3019;
constexpr int16_t kXapBai = 3020;
constexpr int16_t kSummary = 3021;
constexpr int16_t kSoBai = 3023;
constexpr int16_t kShowChiIndex = 3025;
constexpr int16_t kEndCards = 3028;
constexpr int16_t kRequestViewInfo = 3100;  // sent with an empty body; the server's 3100 changes nothing
constexpr int16_t kViewInfo = 3101;
constexpr int16_t kNotifyReconnected = 3107;
constexpr int16_t kTableReconnect = TableCommandIds::kReconnect;

}  // namespace MauBinhCommandIds

// Sizes of the Mau Binh table as the packets carry it.
namespace MauBinhTable {

constexpr int kChairs = 4;
constexpr int kHandCards = 13;
constexpr int kFaceDownCard = -1;

}  // namespace MauBinhTable
