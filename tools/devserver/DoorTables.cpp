/*
 * Seats each logged-in player at a house-banked door table and addresses the room's frames to that
 * player's connection. A login finds the open table by token or opens one; client frames and ticks
 * then drive the room, and emit labels what comes back. Each table's gold is also compared with a
 * baseline in m_reported, and the differences gather in m_moved until takeGoldChanges hands them
 * over.
 */
#include "DoorTables.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace devserver {

DoorTables::DoorTables(std::string game, DoorRoomOptions options) : m_options(std::move(options)) {
    m_options.game = std::move(game);
}

void DoorTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    // Connection 0 stands for a table without a client: its frames are dropped, though tick still
    // advances the room.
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
        // Runs before the open, so an earlier table of this token, if still stored, is settled
        // before its baseline is replaced below.
        noteGold();
        t = &m_tables.open(token, DoorRoom(o), connection);
        m_reported[token] = t->room.gold();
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
    // Gold is noted before dropClosed, or a closing table's last payout would go with it;
    // baselines left without a table are erased after that.
    noteGold();
    m_tables.dropClosed();
    for (auto it = m_reported.begin(); it != m_reported.end();)
        it = m_tables.find(it->first) ? std::next(it) : m_reported.erase(it);
    return out;
}

void DoorTables::setClientGold(int64_t gold) {
    // 3,000,000,000 becomes 2,147,483,647, and a negative amount becomes 0.
    m_options.gold = static_cast<int32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<int32_t>::max()));
}

void DoorTables::noteGold() {
    for (const auto& [token, t] : m_tables.tables()) {
        auto it = m_reported.find(token);
        if (it == m_reported.end()) continue;
        // With a baseline of 1000 and 1300 in the room, 300 is added and the baseline moves to
        // 1300, so a second call adds 0.
        m_moved[token] += t.room.gold() - it->second;
        it->second = t.room.gold();
    }
}

void DoorTables::takeGoldChanges(std::map<std::string, int64_t>& out) {
    noteGold();
    for (const auto& [token, delta] : m_moved)
        if (delta != 0) out[token] += delta;
    m_moved.clear();
}

const DoorRoom* DoorTables::table(const std::string& token) const {
    return m_tables.room(token);
}

}  // namespace devserver
