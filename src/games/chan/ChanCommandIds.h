#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the Chan table. Chan has its own join, seat and match packets; the readers, the
// senders and the listener's dispatch use these names.
namespace ChanCommandIds {

constexpr int16_t kPing = 50;
constexpr int16_t kNewUserJoin = TableCommandIds::kNewUserJoin;          // 3004
constexpr int16_t kJoinRoomSuccess = TableCommandIds::kJoinRoomSuccess;  // 3005
constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // 3008: a player left; to the server: quit
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateOwnerRoom = 3011;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kReady = 3013;  // the start button (empty body)
constexpr int16_t kNotifyGameStart = 3014;
constexpr int16_t kNotifyGameEnd = 3015;
constexpr int16_t kGetCard = 3017;    // an eat, both ways
constexpr int16_t kThrowCard = 3018;  // a throw, both ways
constexpr int16_t kNotifyUpdateMyCard = 3022;
constexpr int16_t kNotifyChangeTurn = 3023;
constexpr int16_t kNotifyU = 3025;
constexpr int16_t kNewViewTakeChair = 3029;
constexpr int16_t kUpdateMatch = 3031;
constexpr int16_t kChiu = 3036;    // both ways
constexpr int16_t kBoChiu = 3037;  // to the server
constexpr int16_t kDuoi = 3038;    // to the server
constexpr int16_t kBocCai = 3039;  // the first pile, both ways
constexpr int16_t kBocLoc = 3040;  // a draw from the pile, both ways
constexpr int16_t kNotifyHoa = 3041;
constexpr int16_t kViewInfo = 3100;  // a watcher asks for the table (empty body)

}  // namespace ChanCommandIds
