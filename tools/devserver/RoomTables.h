#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlayerTables.h"
#include "RoomPackets.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {

// The client's gold at a seated table (a room type may have its own overload).
template <class Room>
int64_t clientGoldOf(const Room& room) {
    return room.gold(room.myChair());
}

// What every game's tables of a dev game server share: one table per logged-in player, the
// frames of a room sent to its player's connection, the restore when the player logs in again
// during a hand, the table commands (3000-3999) of the player's connection, the join at a bet
// level (2102) and the timers. `Room` has join(), onClientFrame(), tick(), reconnect() (empty
// outside a hand), clientLost(), phase() with Waiting and Closed; `Options` has bet, tableIndex
// and seed. Used on the server's thread only.
template <class Room, class Options>
class RoomTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    explicit RoomTables(Options options) : m_options(std::move(options)) {}

    // A login the scenario accepted; during a hand the player's table is restored on it.
    std::vector<Output> onLogin(int connection, const std::string& token) {
        std::vector<Output> out;
        m_tables.seat(connection, token);
        Table* t = m_tables.find(token);
        if (!t) return out;
        const std::vector<RoomFrame> restore = t->room.reconnect();
        if (restore.empty()) return out;
        t->connection = connection;
        emit(*t, restore, out);
        return out;
    }

    void onClosed(int connection) {
        m_tables.close(connection);
        dropClosed();
    }

    std::vector<Output> tick(double seconds) {
        std::vector<Output> out;
        for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
        dropClosed();
        return out;
    }

    // The client's gold a later join starts from.
    void setClientGold(int64_t gold) { m_options.client.gold = gold; }

    // Adds to `out` what each player's gold moved at the tables since the last call, by token.
    void takeGoldChanges(std::map<std::string, int64_t>& out) {
        noteGold();
        for (auto& [token, delta] : m_moved)
            if (delta != 0) out[token] += delta;
        m_moved.clear();
    }

    const Room* table(const std::string& token) const { return m_tables.room(token); }

    std::vector<std::pair<std::string, const Room*>> rooms() const {
        std::vector<std::pair<std::string, const Room*>> out;
        for (const auto& entry : m_tables.tables()) out.emplace_back(entry.first, &entry.second.room);
        return out;
    }

protected:
    using Table = typename PlayerTables<Room>::Table;

    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const {
        if (t.connection == 0) return;
        for (const RoomFrame& f : frames) out.push_back({t.connection, f});
    }

    // A join at a bet level (2102) or a table command; what is neither is left alone.
    std::vector<Output> joinOrPlay(int connection, int16_t command, const std::vector<char>& payload,
                                   const std::vector<int64_t>& bets) {
        std::vector<Output> out;
        const std::string* token = m_tables.player(connection);
        if (!token) return out;  // tables seat logged-in players only
        if (command != kJoinTable) {
            play(connection, command, payload, out);
            return out;
        }
        MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
        const int level = b.getByte();
        if (b.failed() || level >= static_cast<int>(bets.size()) || busy(*token)) {
            out.push_back({connection, RoomPackets::refusal(kJoinTable)});
            return out;
        }
        Options o = m_options;
        o.bet = bets[static_cast<size_t>(level)];
        open(*token, connection, std::move(o), out);
        return out;
    }

    // The player's table is in a hand, so a new join is refused.
    bool busy(const std::string& token) {
        const Table* current = m_tables.find(token);
        return current && current->room.phase() != Room::Phase::Waiting &&
               current->room.phase() != Room::Phase::Closed;
    }

    // Seats the player at a new table made from `o` (its index and seed set here) and emits the join.
    void open(const std::string& token, int connection, Options o, std::vector<Output>& out) {
        o.tableIndex = m_tables.opened();
        o.seed = m_options.seed + static_cast<uint32_t>(m_tables.opened());
        noteGold();
        m_reported.erase(token);
        Table& t = m_tables.open(token, Room(std::move(o)), connection);
        m_reported[token] = clientGoldOf(t.room);
        emit(t, t.room.join(), out);
    }

    // A table command of the connection's table; lobby commands stay with the scenario.
    void play(int connection, int16_t command, const std::vector<char>& payload, std::vector<Output>& out) {
        if (command < 3000 || command > 3999) return;
        if (Table* t = m_tables.playing(connection)) emit(*t, t->room.onClientFrame(command, payload), out);
        dropClosed();
    }

    // What every open table's client gold moved since it was last noted.
    void noteGold() {
        for (const auto& [token, t] : m_tables.tables()) {
            auto it = m_reported.find(token);
            if (it == m_reported.end()) continue;
            const int64_t now = clientGoldOf(t.room);
            m_moved[token] += now - it->second;
            it->second = now;
        }
    }

    // Closed tables go, their last gold noted first.
    void dropClosed() {
        noteGold();
        m_tables.dropClosed();
        for (auto it = m_reported.begin(); it != m_reported.end();)
            it = m_tables.find(it->first) ? std::next(it) : m_reported.erase(it);
    }

    Options m_options;
    PlayerTables<Room> m_tables;
    std::map<std::string, int64_t> m_reported;  // client gold at the last note, by token
    std::map<std::string, int64_t> m_moved;     // not yet taken
};

}  // namespace devserver
