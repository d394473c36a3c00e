#pragma once

#include <cstdint>

#include "games/table/TableCommandIds.h"

// Command ids of the Poker table. The room commands every table shares are TableCommandIds'.
namespace PokerCommandIds {

constexpr int16_t kJoinTable = 2103;                            // join at a bet level with a buy-in (sent)
constexpr int16_t kUserExitRoom = TableCommandIds::kLeaveRoom;  // received: a player left; sent: leave
constexpr int16_t kKickFromRoom = 3010;
constexpr int16_t kUpdateAutoStart = 3012;
constexpr int16_t kStartGame = 3014;
constexpr int16_t kPlayerAction = 3019;        // both ways
constexpr int16_t kGetMoneyFromWallet = 3020;  // both ways
constexpr int16_t kSummary = 3021;
constexpr int16_t kCommunityCards = 3022;
constexpr int16_t kSuggestGetMoneyFromWallet = 3023;
constexpr int16_t kChangeTurn = 3024;
constexpr int16_t kPlayerConfirmAction = 3025;
constexpr int16_t kPotInfo = 3031;
constexpr int16_t kSuggestButtonGetMoney = 3032;
constexpr int16_t kRequestViewInfo = 3100;  // sent with an empty body, answered with the same id
constexpr int16_t kViewInfo = 3101;         // only its header is read
constexpr int16_t kNotifyReconnected = 3107;
constexpr int16_t kTableReconnect = TableCommandIds::kReconnect;

}  // namespace PokerCommandIds

// Sizes of the Poker table as the packets carry it.
namespace PokerTable {

constexpr int kChairs = 5;
constexpr int kHoleCards = 2;
constexpr int kBoardCards = 5;
constexpr int kBestCards = 5;
constexpr int kFlopCards = 3;
constexpr int kActionTags = 8;  // action flags indexed 0 to 7
constexpr int kFaceDownCard = -1;

}  // namespace PokerTable
