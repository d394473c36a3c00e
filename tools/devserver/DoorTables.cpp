#include "DoorTables.h"

namespace devserver {

DoorTables::DoorTables(std::string game, DoorRoomOptions options) : m_options(std::move(options)) {
    m_options.game = std::move(game);
}

void DoorTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

void DoorTables::dropClosed() {
    for (auto it = m_tables.begin(); it != m_tables.end();) {
        if (it->second.room.phase() == DoorRoom::Phase::Closed)
            it = m_tables.erase(it);
        else
            ++it;
    }
}

std::vector<DoorTables::Output> DoorTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (!serves()) return out;
    m_players[connection] = token;
    auto it = m_tables.find(token);
    if (it == m_tables.end()) {
        DoorRoomOptions o = m_options;
        o.seed = m_options.seed + static_cast<uint32_t>(m_opened++);
        it = m_tables.emplace(token, Table{DoorRoom(o), connection}).first;
    }
    it->second.connection = connection;
    emit(it->second, it->second.room.join(), out);
    return out;
}

std::vector<DoorTables::Output> DoorTables::onFrame(int connection, int16_t command,
                                                    const std::vector<char>& payload) {
    std::vector<Output> out;
    if (!serves() || command < kDoorRoomInfo || command > kDoorLeft) return out;
    auto player = m_players.find(connection);
    if (player == m_players.end()) return out;
    auto it = m_tables.find(player->second);
    if (it == m_tables.end() || it->second.connection != connection) return out;
    emit(it->second, it->second.room.onClientFrame(command, payload), out);
    return out;
}

void DoorTables::onClosed(int connection) {
    auto player = m_players.find(connection);
    if (player == m_players.end()) return;
    auto it = m_tables.find(player->second);
    m_players.erase(player);
    if (it == m_tables.end() || it->second.connection != connection) return;
    it->second.connection = 0;
    it->second.room.clientLost();
}

std::vector<DoorTables::Output> DoorTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables) emit(entry.second, entry.second.room.tick(seconds), out);
    dropClosed();
    return out;
}

const DoorRoom* DoorTables::table(const std::string& token) const {
    auto it = m_tables.find(token);
    return it == m_tables.end() ? nullptr : &it->second.room;
}

}  // namespace devserver
