#include "SamTables.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {

SamTables::SamTables(const std::string& game, std::vector<int64_t> bets, SamRoomOptions options)
    : m_serves(game == "Samloc"), m_bets(std::move(bets)), m_options(std::move(options)) {}

void SamTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

std::vector<SamTables::Output> SamTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (!serves()) return out;
    m_tables.seat(connection, token);
    Table* t = m_tables.find(token);
    if (!t) return out;
    const SamRoom::Phase phase = t->room.phase();
    if (phase != SamRoom::Phase::Playing && phase != SamRoom::Phase::Results) return out;
    t->connection = connection;
    emit(*t, t->room.reconnect(), out);
    return out;
}

std::vector<SamTables::Output> SamTables::onFrame(int connection, int16_t command,
                                                  const std::vector<char>& payload) {
    std::vector<Output> out;
    if (!serves()) return out;
    const std::string* token = m_tables.player(connection);
    if (!token) return out;
    Table* current = m_tables.find(*token);
    if (command == kJoinTable) {
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        const bool busy = current && current->room.phase() != SamRoom::Phase::Waiting;
        if (b.failed() || level >= static_cast<int>(m_bets.size()) || busy) {
            out.push_back({connection, RoomPackets::refusal(kJoinTable)});
            return out;
        }
        SamRoomOptions o = m_options;
        o.bet = m_bets[static_cast<size_t>(level)];
        o.tableIndex = m_tables.opened();
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        Table& t = m_tables.open(*token, SamRoom(o), connection);
        emit(t, t.room.join(), out);
        return out;
    }
    Table* t = m_tables.playing(connection);
    if (!t || command < 3000 || command > 3999) return out;
    emit(*t, t->room.onClientFrame(command, payload), out);
    m_tables.dropClosed();
    return out;
}

void SamTables::onClosed(int connection) {
    m_tables.close(connection);
    m_tables.dropClosed();
}

std::vector<SamTables::Output> SamTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
    m_tables.dropClosed();
    return out;
}

std::vector<std::pair<std::string, const SamRoom*>> SamTables::rooms() const {
    std::vector<std::pair<std::string, const SamRoom*>> out;
    for (const auto& entry : m_tables.tables()) out.emplace_back(entry.first, &entry.second.room);
    return out;
}

}  // namespace devserver
