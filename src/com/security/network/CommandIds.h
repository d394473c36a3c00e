#pragma once

#include <cstdint>

// Command ids of the game-server protocol that the module core, the mini-games and the table
// opening share. The packet classes, the senders and the command router all use these names; a
// game's own table commands live beside the game.
namespace CommandIds {

// Connection and account.
constexpr uint16_t kHello = 0;
constexpr uint16_t kLogin = 1;
constexpr uint16_t kServerClosing = 37;
constexpr uint16_t kPing = 50;
constexpr uint16_t kLoggedInElsewhere = 68;
constexpr uint16_t kPlayerInfo = 1001;
constexpr uint16_t kDailyGift = 1003;
constexpr uint16_t kGameConfig = 1004;
constexpr uint16_t kTopUsers = 1006;
constexpr uint16_t kUserScore = 1007;
constexpr uint16_t kBetConfig = 1015;
constexpr uint16_t kGoldFromMiniGame = 1020;
constexpr uint16_t kServerNotice = 2004;
// Asks the server to close the connection (the lobby's back button on the bet-level screen).
constexpr uint16_t kQuitServer = 1000;
// Sent on every redraw of the bet-level list; the server answers nothing.
constexpr uint16_t kBetListShown = 1111;

// Joining a table at a bet level: by index, and for Poker with the buy-in.
constexpr uint16_t kJoinByBet = 2102;
constexpr uint16_t kJoinPokerByBet = 2103;

// Tables, as far as the lobby sees them.
constexpr uint16_t kJoinTable = 3005;
constexpr uint16_t kLeaveTable = 3008;
constexpr uint16_t kLeftTable = 3009;
constexpr uint16_t kPlayingElsewhere = 3201;
constexpr uint16_t kRestoreTable = 3900;
constexpr uint16_t kJoinDoorTable = 30000;

// Lobby chat, jackpot and notices.
constexpr uint16_t kLobbyChat = 8400;
constexpr uint16_t kLobbyChatHistory = 8405;
constexpr uint16_t kJackpotTotal = 8612;
constexpr uint16_t kNoticeTexts = 8726;

// Mini-games: leaving one.
constexpr uint16_t kMiniGameQuit = 1000;

// Tai Xiu.
constexpr uint16_t kTaiXiuTurn = 8500;
constexpr uint16_t kTaiXiuResult = 8501;
constexpr uint16_t kTaiXiuGameInfo = 8502;
constexpr uint16_t kTaiXiuBet = 8503;
constexpr uint16_t kTaiXiuUnregister = 8504;
constexpr uint16_t kTaiXiuHistory = 8505;
constexpr uint16_t kTaiXiuBetFailed = 8506;
constexpr uint16_t kTaiXiuOverview = 8507;
constexpr uint16_t kTaiXiuChat = 8513;
constexpr uint16_t kTaiXiuChatHistory = 8514;

// Mini Poker.
constexpr uint16_t kMiniPokerRoll = 8720;
constexpr uint16_t kMiniPokerHistory = 8721;
constexpr uint16_t kMiniPokerJackpots = 8722;
constexpr uint16_t kMiniPokerBetConfig = 8723;
constexpr uint16_t kMiniPokerRollFailed = 8724;
constexpr uint16_t kMiniPokerRank = 8725;

// Money actions and their answers.
constexpr uint16_t kPayCard = 8888;
constexpr uint16_t kGiftCode = 8889;
constexpr uint16_t kChangeAward = 8900;
constexpr uint16_t kTranferGold = 8901;
constexpr uint16_t kCashAction = 8902;

// Developer commands: a card layout for the next deal, gold given or taken, Poker cards.
constexpr uint16_t kCheatConfigCards = 9000;
constexpr uint16_t kCheatMoney = 9001;
constexpr uint16_t kPokerConfigCards = 3033;

}  // namespace CommandIds
