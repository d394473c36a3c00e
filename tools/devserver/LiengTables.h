#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LiengRoom.h"
#include "PlayerTables.h"

namespace devserver {

// The Lieng tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class LiengTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    // `serves` false: no Lieng table is played.
    LiengTables(bool serves, std::vector<int64_t> bets, LiengRoomOptions options);

    bool serves() const { return m_serves; }
    std::vector<Output> onLogin(int connection, const std::string& token);
    // Frames that are no table request are left alone.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    std::vector<std::pair<std::string, LiengTableState>> states() const;

private:
    using Table = PlayerTables<LiengRoom>::Table;
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;

    bool m_serves;
    std::vector<int64_t> m_bets;
    LiengRoomOptions m_options;
    PlayerTables<LiengRoom> m_tables;
};

}  // namespace devserver
