#pragma once

#include <cstdint>

// Commands of the seated xoc dia table beside the seated-table block.
namespace XocDiaCommandIds {

constexpr int16_t kChat = 3000;
constexpr int16_t kEmoticon = 3001;
constexpr int16_t kUserJoin = 3004;
constexpr int16_t kJoinRoom = 3005;
constexpr int16_t kUserExit = 3008;  // also sent: leave the table
constexpr int16_t kKick = 3010;
constexpr int16_t kAutoStart = 3012;
constexpr int16_t kStartGame = 3013;  // sent
constexpr int16_t kGameStart = 3014;
constexpr int16_t kGameEnd = 3015;
constexpr int16_t kViewInfoRequest = 3100;  // sent
constexpr int16_t kViewInfo = 3101;
constexpr int16_t kRegisterHost = 3301;    // both ways
constexpr int16_t kUnregisterHost = 3302;  // both ways
constexpr int16_t kRegisterFail = 3303;
constexpr int16_t kBet = 3304;     // both ways
constexpr int16_t kReBet = 3305;   // both ways
constexpr int16_t kBanCua = 3306;  // both ways
constexpr int16_t kBanCaiStart = 3308;
constexpr int16_t kRoomInfo = 3309;
constexpr int16_t kGameResult = 3312;
constexpr int16_t kTraLaiTien = 3313;
constexpr int16_t kCaiCan = 3314;  // both ways
constexpr int16_t kBetFail = 3315;
constexpr int16_t kPlayerData = 3320;
constexpr int16_t kReconnect = 3900;

}  // namespace XocDiaCommandIds

namespace XocDiaTable {

constexpr int kChairs = 9;
constexpr int kDoorCodes = 7;  // 0 to 6
constexpr int kResults = 5;    // 0 to 4
constexpr int kChips = 5;
constexpr int kRoad = 15;

inline bool validChair(int chair) {
    return chair >= 0 && chair < kChairs;
}
inline bool validDoor(int door) {
    return door >= 0 && door < kDoorCodes;
}

}  // namespace XocDiaTable
