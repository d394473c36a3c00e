#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DoorRoom.h"
#include "PlayerTables.h"

namespace devserver {

// The house-banked door tables of a dev game server: a login seats the player at once (there is
// no bet level), the door commands of that player's connection go to the table, and a login of
// the same player while the table is open restores it. Used on the server's thread only.
class DoorTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    // "" serves no door table.
    DoorTables(std::string game, DoorRoomOptions options);

    bool serves() const { return !m_options.game.empty(); }
    std::vector<Output> onLogin(int connection, const std::string& token);
    // Frames that are no door command are left alone.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    const DoorRoom* table(const std::string& token) const;

    // The gold a later seat starts from (within what the door packets carry).
    void setClientGold(int64_t gold);
    // Adds what each player's gold moved since the last call, by token.
    void takeGoldChanges(std::map<std::string, int64_t>& out);

private:
    using Table = PlayerTables<DoorRoom>::Table;
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;

    void noteGold();

    DoorRoomOptions m_options;
    PlayerTables<DoorRoom> m_tables;
    std::map<std::string, int64_t> m_reported;
    std::map<std::string, int64_t> m_moved;
};

}  // namespace devserver
