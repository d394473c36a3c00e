#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of a Tien Len table, both directions. The readers, the senders and the listener's
// routing use these names; those every table shares are the frame's.
namespace TLMNCommandIds {

constexpr int16_t kPlayerLeft = TableCommandIds::kLeaveRoom;  // a player left; sent: leave request
constexpr int16_t kKicked = 3010;
constexpr int16_t kNewOwner = 3011;
constexpr int16_t kAutoStart = 3012;
constexpr int16_t kReady = 3013;  // sent: the start button
constexpr int16_t kGameStart = 3014;
constexpr int16_t kGameEnd = 3015;
constexpr int16_t kGameResult = 3016;
constexpr int16_t kChangeTurn = 3018;
constexpr int16_t kSuddenWin = 3019;
constexpr int16_t kMyCards = 3020;
constexpr int16_t kPlayCard = 3021;  // both ways
constexpr int16_t kPassTurn = 3022;  // both ways
constexpr int16_t kPassTurnInfo = 3023;
constexpr int16_t kChopMoney = 3024;
constexpr int16_t kEndCard = 3028;
constexpr int16_t kDeterminePlayer = 3031;  // both ways
constexpr int16_t kUpdateMatch = 3053;
constexpr int16_t kViewInfoRequest = 3059;  // sent
constexpr int16_t kViewInfo = 3060;
constexpr int16_t kKeepConnect = 3400;  // sent after every result

}  // namespace TLMNCommandIds
