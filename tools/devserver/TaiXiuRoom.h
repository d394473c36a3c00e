#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"

namespace devserver {

// Commands of the Tai Xiu mini-game, both directions.
enum TaiXiuCommand : int16_t {
    kTxTurn = 8500,
    kTxResult = 8501,
    kTxGameInfo = 8502,
    kTxBet = 8503,  // client: int amount, byte side (0 Tai, 1 Xiu)
    kTxUnregister = 8504,
    kTxHistory = 8505,
    kTxBetRefused = 8506,
    kTxOverview = 8507,
    kTxChat = 8513,  // client: int, string
    kTxChatHistory = 8514,
};

struct TaiXiuRoomOptions {
    uint32_t seed = 1;
    int32_t userId = 1001;
    std::string name = "DevPlayer";
    int64_t gold = 100000;
    int betSeconds = 30;
    int resultSeconds = 15;
    // The most one player may put on one game, both sides together.
    int64_t maxBetPerGame = 10000000;
    int seededGames = 30;  // recent games made up from the seed before the first one
};

// The Tai Xiu game on the server's side: one game for every registered connection, on a timer
// (betting, then balancing, dice from the seed, payouts, then the next game), with the
// players' bets checked against their gold and the game's limit, each player's history and
// a chat. It knows no socket: frames go in per connection, frames come out per connection.
class TaiXiuRoom {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };
    enum class Phase { Betting, Result };

    explicit TaiXiuRoom(TaiXiuRoomOptions options);

    static bool isCommand(int16_t command) { return command >= kTxTurn && command <= kTxChatHistory; }
    std::vector<Output> onClientFrame(int connection, int16_t command, const std::vector<char>& payload);
    std::vector<Output> tick(double seconds);
    // A logged-in connection: a player of this token who lost the connection gets it back,
    // with the gold, the bets of the running game and the history.
    void onLogin(int connection, const std::string& token);
    // A logged-in player's state stays for a later login; an anonymous one goes.
    void onClosed(int connection);

    Phase phase() const { return m_phase; }
    int32_t gameNumber() const { return m_game; }
    int64_t gold(int connection) const;
    // The gold of the player on `connection` (an account kept elsewhere), and of later players.
    void setGold(int connection, int64_t gold) { player(connection).gold = gold; }
    void setDefaultGold(int64_t gold) { m_options.gold = gold; }
    // The gold of the player with `token`, here or away; false when there is none.
    bool goldOf(const std::string& token, int64_t& gold) const {
        for (const auto& entry : m_players)
            if (!token.empty() && entry.second.token == token) {
                gold = entry.second.gold;
                return true;
            }
        return false;
    }
    int64_t ownBet(int connection, int side) const;
    const std::vector<int8_t>& lastDice() const { return m_lastDice; }
    int secondsLeft() const;

private:
    struct Player {
        bool registered = false;
        bool away = false;  // the connection closed; kept for the token's next login
        std::string token;
        int64_t gold = 0;
        int64_t bets[2] = {0, 0};
        std::vector<std::vector<char>> historyRows;  // newest first, as 8505 rows
    };
    Player& player(int connection);
    RoomFrame gameInfo(const Player& p, int turnType) const;
    RoomFrame turn(int seconds, int turnType) const;
    RoomFrame overview(int turnType, int seconds) const;
    void broadcast(const RoomFrame& f, std::vector<Output>& out) const;
    void finishBetting(std::vector<Output>& out);
    void startGame(std::vector<Output>& out);
    void rollHistory(const std::vector<int8_t>& dice);

    TaiXiuRoomOptions m_options;
    std::mt19937 m_random;
    Phase m_phase = Phase::Betting;
    double m_elapsed = 0;
    int m_lastWhole = -1;
    int32_t m_game = 1;
    int64_t m_totals[2] = {0, 0};
    int32_t m_bettors[2] = {0, 0};
    bool m_balanced = false;
    std::vector<int8_t> m_results;
    std::vector<int8_t> m_dice[3];
    std::vector<int8_t> m_lastDice;
    std::map<int, Player> m_players;
    std::vector<std::pair<std::string, std::string>> m_chat;
};

}  // namespace devserver
