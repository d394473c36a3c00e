#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BaCayRoom.h"
#include "PlayerTables.h"

namespace devserver {

// The Ba Cay tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class BaCayTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    BaCayTables(bool serves, std::vector<int64_t> bets, BaCayRoomOptions options);

    bool serves() const { return m_serves; }
    std::vector<Output> onLogin(int connection, const std::string& token);
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    const BaCayRoom* table(const std::string& token) const { return m_tables.room(token); }

private:
    using Table = PlayerTables<BaCayRoom>::Table;
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;

    bool m_serves = false;
    std::vector<int64_t> m_bets;
    BaCayRoomOptions m_options;
    PlayerTables<BaCayRoom> m_tables;
};

}  // namespace devserver
