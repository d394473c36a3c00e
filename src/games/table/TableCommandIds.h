#pragma once

#include <cstdint>

// Command ids every seated table shares with the game server. The readers, the senders and the
// listeners' dispatch use these names, never the numbers.
namespace TableCommandIds {

constexpr int16_t kChatMessage = 3000;      // table chat line, both ways
constexpr int16_t kEmoticon = 3001;         // emoticon, both ways
constexpr int16_t kRoomHistoryChat = 3002;  // history request (empty body) and its answer
constexpr int16_t kNewUserJoin = 3004;      // a player sat down
constexpr int16_t kJoinRoomSuccess = 3005;  // the table is joined: opens the table scene
constexpr int16_t kLeaveRoom = 3008;        // the player asks to leave (empty body)
constexpr int16_t kLeaveRoomConfirmed = 3009;
constexpr int16_t kReady = 3016;      // arrangement confirmed
constexpr int16_t kNotReady = 3017;   // arrangement withdrawn (empty body)
constexpr int16_t kReconnect = 3900;  // the table restored after a reconnection
constexpr int16_t kJackpotWon = 8611;
constexpr int16_t kJackpotTotal = 8612;

}  // namespace TableCommandIds
