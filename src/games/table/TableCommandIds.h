#pragma once

#include <cstdint>

#include "com/security/network/CommandIds.h"

// Command ids every seated table shares with the game server. The readers, the senders and the
// listeners' dispatch use these names, never the numbers. Those the lobby sees too are the
// module core's.
namespace TableCommandIds {

constexpr int16_t kChatMessage = 3000;                        // table chat line, both ways
constexpr int16_t kEmoticon = 3001;                           // emoticon, both ways
constexpr int16_t kRoomHistoryChat = 3002;                    // history request (empty body) and its answer
constexpr int16_t kNewUserJoin = 3004;                        // a player sat down
constexpr int16_t kJoinRoomSuccess = CommandIds::kJoinTable;  // opens the table scene
constexpr int16_t kLeaveRoom = CommandIds::kLeaveTable;       // the player asks to leave (empty body)
constexpr int16_t kLeaveRoomConfirmed = CommandIds::kLeftTable;
constexpr int16_t kReady = 3016;                           // arrangement confirmed
constexpr int16_t kNotReady = 3017;                        // arrangement withdrawn (empty body)
constexpr int16_t kReconnect = CommandIds::kRestoreTable;  // the table restored after a reconnection
constexpr int16_t kJackpotWon = 8611;
constexpr int16_t kJackpotTotal = CommandIds::kJackpotTotal;

}  // namespace TableCommandIds
