#include "DoorTables.h"

namespace devserver {

DoorTables::DoorTables(std::string game, DoorRoomOptions options) : m_options(std::move(options)) {
    m_options.game = std::move(game);
}

void DoorTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

std::vector<DoorTables::Output> DoorTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (!serves()) return out;
    m_tables.seat(connection, token);
    Table* t = m_tables.find(token);
    if (!t) {
        DoorRoomOptions o = m_options;
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        t = &m_tables.open(token, DoorRoom(o), connection);
    }
    t->connection = connection;
    emit(*t, t->room.join(), out);
    return out;
}

std::vector<DoorTables::Output> DoorTables::onFrame(int connection, int16_t command,
                                                    const std::vector<char>& payload) {
    std::vector<Output> out;
    if (!serves() || command < kDoorRoomInfo || command > kDoorLeft) return out;
    if (Table* t = m_tables.playing(connection)) emit(*t, t->room.onClientFrame(command, payload), out);
    return out;
}

void DoorTables::onClosed(int connection) {
    m_tables.close(connection);
}

std::vector<DoorTables::Output> DoorTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
    m_tables.dropClosed();
    return out;
}

const DoorRoom* DoorTables::table(const std::string& token) const {
    return m_tables.room(token);
}

}  // namespace devserver
