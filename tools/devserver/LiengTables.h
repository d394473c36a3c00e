#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LiengRoom.h"
#include "RoomTables.h"

namespace devserver {

// The Lieng tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class LiengTables : public RoomTables<LiengRoom, LiengRoomOptions> {
public:
    // `serves` false: no Lieng table is played.
    LiengTables(bool serves, std::vector<int64_t> bets, LiengRoomOptions options);

    bool serves() const { return m_serves; }
    std::vector<Output> onLogin(int connection, const std::string& token);
    // Frames that are no table request are left alone.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);

    std::vector<std::pair<std::string, LiengTableState>> states() const;

private:
    bool m_serves;
    std::vector<int64_t> m_bets;
};

}  // namespace devserver
