#pragma once

#include <string>
#include <vector>

#include "RoomTables.h"
#include "SamRoom.h"

namespace devserver {

// The Sam tables of a dev game server: a join at a bet level (2102) opens one for the logged-in
// player, the table frames of that player's connection go to it, and a login of the same player
// during a hand restores it. Used on the server's thread only.
class SamTables : public RoomTables<SamRoom, SamRoomOptions> {
public:
    // Serves only when `game` is "Samloc"; bets are the join's levels.
    SamTables(const std::string& game, std::vector<int64_t> bets, SamRoomOptions options);

    bool serves() const { return m_serves; }
    std::vector<Output> onLogin(int connection, const std::string& token);
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);

private:
    bool m_serves = false;
    std::vector<int64_t> m_bets;
};

}  // namespace devserver
