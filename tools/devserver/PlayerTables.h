#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// One table per player of a dev game server, kept by the player's token, and which connection
// is which player. A table whose player is away keeps its place until its room closes. `Room`
// has phase(), Room::Phase::Closed and clientLost(). Used on the server's thread only.
template <class Room>
class PlayerTables {
public:
    struct Table {
        Room room;
        int connection = 0;  // 0 while the player is away
    };

    void seat(int connection, const std::string& token) { m_players[connection] = token; }

    // The token of the player logged in on `connection`, or null.
    const std::string* player(int connection) const {
        auto it = m_players.find(connection);
        return it == m_players.end() ? nullptr : &it->second;
    }

    Table* find(const std::string& token) {
        auto it = m_tables.find(token);
        return it == m_tables.end() ? nullptr : &it->second;
    }

    // The table `connection` plays at: its player's, while the player is on that connection.
    Table* playing(int connection) {
        const std::string* token = player(connection);
        Table* t = token ? find(*token) : nullptr;
        return t && t->connection == connection ? t : nullptr;
    }

    // Puts a new table in place of the player's old one.
    Table& open(const std::string& token, Room room, int connection) {
        m_tables.erase(token);
        ++m_opened;
        return m_tables.emplace(token, Table{std::move(room), connection}).first->second;
    }

    // How many tables were opened before.
    int opened() const { return m_opened; }

    // The connection is gone: its player's table, if it played there, waits for a return.
    void close(int connection) {
        auto player = m_players.find(connection);
        if (player == m_players.end()) return;
        auto it = m_tables.find(player->second);
        m_players.erase(player);
        if (it == m_tables.end() || it->second.connection != connection) return;
        it->second.connection = 0;
        it->second.room.clientLost();
    }

    void dropClosed() {
        for (auto it = m_tables.begin(); it != m_tables.end();) {
            if (it->second.room.phase() == Room::Phase::Closed)
                it = m_tables.erase(it);
            else
                ++it;
        }
    }

    const Room* room(const std::string& token) const {
        auto it = m_tables.find(token);
        return it == m_tables.end() ? nullptr : &it->second.room;
    }

    std::map<std::string, Table>& tables() { return m_tables; }
    const std::map<std::string, Table>& tables() const { return m_tables; }

private:
    std::map<std::string, Table> m_tables;  // by the player's token
    std::map<int, std::string> m_players;   // connection -> token
    int m_opened = 0;
};

}  // namespace devserver
