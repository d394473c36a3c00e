#pragma once

#include <cstdint>

#include "com/security/network/CommandIds.h"

// Command ids of the house-banked door-betting tables (Bau Cua, and the xoc dia table that copies
// it). The room chat commands are TableCommandIds'.
namespace BauCuaCommandIds {

constexpr int16_t kRoomInfo = CommandIds::kJoinDoorTable;  // opens the table scene
constexpr int16_t kBet = 30001;                            // both ways
constexpr int16_t kGameStart = 30002;
constexpr int16_t kGameResult = 30004;
constexpr int16_t kGameResultDetail = 30005;
constexpr int16_t kCancelBets = 30006;  // sent, empty body
constexpr int16_t kDoubleBets = 30007;  // sent, empty body
constexpr int16_t kUpdateTableInfo = 30008;
constexpr int16_t kBetFail = 30009;
constexpr int16_t kLeaveGame = 30010;                 // sent with an empty body, answered with a bool
constexpr int16_t kLeftRoom = 30011;                  // no payload
constexpr int16_t kQuit = CommandIds::kMiniGameQuit;  // sent, empty body, when the screen exits

}  // namespace BauCuaCommandIds

// Doors of the Bau Cua board.
namespace BauCuaTable {

constexpr int kDoors = 15;  // 0 to 5 the dice faces, 6 to 14 the further doors
constexpr int kFaces = 6;

}  // namespace BauCuaTable
