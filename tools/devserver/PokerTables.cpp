#include "PokerTables.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {

namespace {

constexpr int16_t kJoinPoker = 2103;
constexpr int16_t kNotice = 2004;

// The lobby's notice for a buy-in the table cannot take (shown as "not enough gold").
RoomFrame buyInRefused() {
    MessageBuffer b(16);
    b.putByte(7);
    b.putLong(0);
    RoomFrame f;
    f.command = kNotice;
    f.payload.assign(b.getData(), b.getData() + b.getPosition());
    return f;
}

}  // namespace

PokerTables::PokerTables(std::vector<int64_t> bets, PokerRoomOptions options)
    : m_bets(std::move(bets)), m_options(std::move(options)) {}

void PokerTables::emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
    if (t.connection == 0) return;
    for (const RoomFrame& f : frames) out.push_back({t.connection, f});
}

std::vector<PokerTables::Output> PokerTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    m_tables.seat(connection, token);
    Table* t = m_tables.find(token);
    if (!t) return out;
    const PokerRoom::Phase phase = t->room.phase();
    if (phase != PokerRoom::Phase::Playing && phase != PokerRoom::Phase::Results) return out;
    t->connection = connection;
    emit(*t, t->room.reconnect(), out);
    return out;
}

bool PokerTables::handles(int connection, int16_t command) {
    if (command == kJoinPoker) return true;
    return command >= 3000 && command <= 3999 && m_tables.playing(connection) != nullptr;
}

std::vector<PokerTables::Output> PokerTables::onFrame(int connection, int16_t command,
                                                      const std::vector<char>& payload) {
    std::vector<Output> out;
    const std::string* token = m_tables.player(connection);
    if (!token) return out;
    if (command == kJoinPoker) {
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        const int64_t buyIn = b.getInt();
        const bool autoTopUp = b.getByte() == 1;
        Table* current = m_tables.find(*token);
        const bool busy = current && current->room.phase() != PokerRoom::Phase::Closed &&
                          current->room.phase() != PokerRoom::Phase::Waiting;
        const bool fits =
            buyIn >= m_options.minBuy && buyIn <= m_options.maxBuy && buyIn <= m_options.client.gold;
        if (b.failed() || level >= static_cast<int>(m_bets.size()) || busy || !fits) {
            out.push_back({connection, buyInRefused()});
            return out;
        }
        PokerRoomOptions o = m_options;
        o.bet = m_bets[static_cast<size_t>(level)];
        o.buyIn = buyIn;
        o.autoTopUp = autoTopUp;
        o.tableIndex = m_tables.opened();
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        Table& t = m_tables.open(*token, PokerRoom(o), connection);
        emit(t, t.room.join(), out);
        return out;
    }
    Table* t = m_tables.playing(connection);
    if (!t) return out;
    emit(*t, t->room.onClientFrame(command, payload), out);
    m_tables.dropClosed();
    return out;
}

void PokerTables::onClosed(int connection) {
    m_tables.close(connection);
    m_tables.dropClosed();
}

std::vector<PokerTables::Output> PokerTables::tick(double seconds) {
    std::vector<Output> out;
    for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
    m_tables.dropClosed();
    return out;
}

}  // namespace devserver
