#pragma once

#include <map>
#include <string>
#include <vector>

#include "DoorRoom.h"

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

private:
    struct Table {
        DoorRoom room;
        int connection = 0;  // 0 while the player is away
    };
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;
    void dropClosed();

    DoorRoomOptions m_options;
    std::map<std::string, Table> m_tables;  // by the player's token
    std::map<int, std::string> m_players;   // connection -> token
    int m_opened = 0;
};

}  // namespace devserver
