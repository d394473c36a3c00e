#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlayerTables.h"
#include "PokerRoom.h"

namespace devserver {

// The Poker tables of a dev game server: a join with a buy-in (2103) opens one for the logged-in
// player, the table frames of that player's connection go to it, and a login of the same player
// during a hand restores it. Used on the server's thread only.
class PokerTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    // `bets` are the bet levels (the big blinds); each table starts from `options`.
    PokerTables(std::vector<int64_t> bets, PokerRoomOptions options);

    std::vector<Output> onLogin(int connection, const std::string& token);
    // Whether the frame is this server's: a Poker join, or a table command of a Poker player.
    bool handles(int connection, int16_t command);
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    const PokerRoom* table(const std::string& token) const { return m_tables.room(token); }

private:
    using Table = PlayerTables<PokerRoom>::Table;
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;

    std::vector<int64_t> m_bets;
    PokerRoomOptions m_options;
    PlayerTables<PokerRoom> m_tables;
};

}  // namespace devserver
