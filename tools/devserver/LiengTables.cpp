#include "LiengTables.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {

LiengTables::LiengTables(bool serves, std::vector<int64_t> bets, LiengRoomOptions options)
    : m_serves(serves), m_bets(std::move(bets)), m_options(std::move(options)) {}

void LiengTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

std::vector<LiengTables::Output> LiengTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (!serves()) return out;
    m_tables.seat(connection, token);
    Table* t = m_tables.find(token);
    if (!t) return out;
    const LiengRoom::Phase phase = t->room.phase();
    if (phase != LiengRoom::Phase::Playing && phase != LiengRoom::Phase::Results) return out;
    t->connection = connection;
    emit(*t, t->room.reconnect(), out);
    return out;
}

std::vector<LiengTables::Output> LiengTables::onFrame(int connection, int16_t command,
                                                      const std::vector<char>& payload) {
    std::vector<Output> out;
    if (!serves()) return out;
    const std::string* token = m_tables.player(connection);
    if (!token) return out;
    if (command == kJoinTable) {
        Table* current = m_tables.find(*token);
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        const bool busy = current && current->room.phase() != LiengRoom::Phase::Waiting &&
                          current->room.phase() != LiengRoom::Phase::Closed;
        if (b.failed() || level < 0 || level >= static_cast<int>(m_bets.size()) || busy) {
            out.push_back({connection, RoomPackets::refusal(kJoinTable)});
            return out;
        }
        LiengRoomOptions o = m_options;
        o.bet = m_bets[static_cast<size_t>(level)];
        o.tableIndex = m_tables.opened();
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        Table& t = m_tables.open(*token, LiengRoom(o), connection);
        emit(t, t.room.join(), out);
        return out;
    }
    if (command < 3000 || command > 3999) return out;
    if (Table* t = m_tables.playing(connection)) emit(*t, t->room.onClientFrame(command, payload), out);
    m_tables.dropClosed();
    return out;
}

void LiengTables::onClosed(int connection) {
    m_tables.close(connection);
    m_tables.dropClosed();
}

std::vector<LiengTables::Output> LiengTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
    m_tables.dropClosed();
    return out;
}

std::vector<std::pair<std::string, LiengTableState>> LiengTables::states() const {
    std::vector<std::pair<std::string, LiengTableState>> out;
    for (const auto& entry : m_tables.tables()) out.emplace_back(entry.first, entry.second.room.state());
    return out;
}

}  // namespace devserver
