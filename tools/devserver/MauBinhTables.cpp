#include "MauBinhTables.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {

void MauBinhTables::emit(const Table& t, const std::vector<RoomFrame>& frames,
                         std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

std::vector<MauBinhTables::Output> MauBinhTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    m_tables.seat(connection, token);
    Table* t = m_tables.find(token);
    if (!t) return out;
    std::vector<RoomFrame> restore = t->room.reconnect();
    if (restore.empty()) return out;
    t->connection = connection;
    emit(*t, restore, out);
    return out;
}

std::vector<MauBinhTables::Output> MauBinhTables::onFrame(int connection, int16_t command,
                                                          const std::vector<char>& payload,
                                                          const std::vector<int64_t>& bets) {
    std::vector<Output> out;
    const std::string* token = m_tables.player(connection);
    if (!token) return out;
    if (command == kJoinTable) {
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        const Table* current = m_tables.find(*token);
        const bool busy = current && current->room.phase() != MauBinhRoom::Phase::Waiting &&
                          current->room.phase() != MauBinhRoom::Phase::Closed;
        if (b.failed() || level < 0 || level >= static_cast<int>(bets.size()) || busy) {
            out.push_back({connection, RoomPackets::refusal(kJoinTable)});
            return out;
        }
        MauBinhRoomOptions o = m_options;
        o.bet = bets[static_cast<size_t>(level)];
        o.tableIndex = m_tables.opened();
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        Table& t = m_tables.open(*token, MauBinhRoom(o), connection);
        emit(t, t.room.join(), out);
        return out;
    }
    if (command < 3000 || command > 3999) return out;
    Table* t = m_tables.playing(connection);
    if (!t) return out;
    emit(*t, t->room.onClientFrame(command, payload), out);
    m_tables.dropClosed();
    return out;
}

void MauBinhTables::onClosed(int connection) {
    m_tables.close(connection);
    m_tables.dropClosed();
}

std::vector<MauBinhTables::Output> MauBinhTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
    m_tables.dropClosed();
    return out;
}

}  // namespace devserver
