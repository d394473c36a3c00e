#include "GameTables.h"

#include "Scenario.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {

GameTables::GameTables(TableOptions options)
    : m_options(std::move(options)), m_doors(m_options.doorGame, m_options.door) {}

namespace {

void addDoorFrames(const std::vector<DoorTables::Output>& frames, std::vector<GameTables::Output>& out) {
    for (const DoorTables::Output& o : frames)
        out.push_back({o.connection, serverFrame(o.frame.command, o.frame.error, o.frame.payload)});
}

}  // namespace

void GameTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames)
        out.push_back({t.connection, serverFrame(f.command, f.error, f.payload)});
}

void GameTables::dropClosed() {
    for (auto it = m_tables.begin(); it != m_tables.end();) {
        if (it->second.room.phase() == TienLenRoom::Phase::Closed)
            it = m_tables.erase(it);
        else
            ++it;
    }
}

std::vector<GameTables::Output> GameTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (m_doors.serves()) {
        addDoorFrames(m_doors.onLogin(connection, token), out);
        return out;
    }
    m_players[connection] = token;
    auto it = m_tables.find(token);
    if (it == m_tables.end()) return out;
    const TienLenRoom::Phase phase = it->second.room.phase();
    if (phase != TienLenRoom::Phase::Playing && phase != TienLenRoom::Phase::Results) return out;
    it->second.connection = connection;
    emit(it->second, it->second.room.reconnect(), out);
    return out;
}

std::vector<GameTables::Output> GameTables::onFrame(int connection, int16_t command,
                                                    const std::vector<char>& payload) {
    std::vector<Output> out;
    if (m_doors.serves()) {
        addDoorFrames(m_doors.onFrame(connection, command, payload), out);
        return out;
    }
    auto player = m_players.find(connection);
    if (player == m_players.end()) return out;  // tables seat logged-in players only
    const std::string& token = player->second;
    auto it = m_tables.find(token);

    if (command == kJoinTable) {
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        const bool busy = it != m_tables.end() && it->second.room.phase() != TienLenRoom::Phase::Waiting;
        if (b.failed() || level >= static_cast<int>(m_options.bets.size()) || busy) {
            const RoomFrame no = RoomPackets::refusal(kJoinTable);
            out.push_back({connection, serverFrame(no.command, no.error, no.payload)});
            return out;
        }
        TienLenRoomOptions o = m_options.room;
        o.game = m_options.game;
        o.bet = m_options.bets[static_cast<size_t>(level)];
        o.tableIndex = m_opened;
        o.seed = m_options.room.seed + static_cast<uint32_t>(m_opened);
        ++m_opened;
        if (it != m_tables.end()) m_tables.erase(it);
        Table& t = m_tables.emplace(token, Table{TienLenRoom(o), connection}).first->second;
        emit(t, t.room.join(), out);
        return out;
    }
    if (it == m_tables.end() || it->second.connection != connection) return out;
    if (command < 3000 || command > 3999) return out;  // lobby commands stay with the scenario
    emit(it->second, it->second.room.onClientFrame(command, payload), out);
    dropClosed();
    return out;
}

void GameTables::onClosed(int connection) {
    m_doors.onClosed(connection);
    auto player = m_players.find(connection);
    if (player == m_players.end()) return;
    auto it = m_tables.find(player->second);
    m_players.erase(player);
    if (it == m_tables.end() || it->second.connection != connection) return;
    it->second.connection = 0;
    it->second.room.clientLost();
    dropClosed();
}

std::vector<GameTables::Output> GameTables::tick(double seconds) {
    std::vector<Output> out;
    addDoorFrames(m_doors.tick(seconds), out);
    for (auto& entry : m_tables) emit(entry.second, entry.second.room.tick(seconds), out);
    dropClosed();
    return out;
}

const TienLenRoom* GameTables::table(const std::string& token) const {
    auto it = m_tables.find(token);
    return it == m_tables.end() ? nullptr : &it->second.room;
}

}  // namespace devserver
