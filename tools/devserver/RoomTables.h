#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PlayerTables.h"
#include "RoomPackets.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {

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
        m_tables.dropClosed();
    }

    std::vector<Output> tick(double seconds) {
        std::vector<Output> out;
        for (auto& entry : m_tables.tables()) emit(entry.second, entry.second.room.tick(seconds), out);
        m_tables.dropClosed();
        return out;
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
        Table& t = m_tables.open(token, Room(std::move(o)), connection);
        emit(t, t.room.join(), out);
    }

    // A table command of the connection's table; lobby commands stay with the scenario.
    void play(int connection, int16_t command, const std::vector<char>& payload, std::vector<Output>& out) {
        if (command < 3000 || command > 3999) return;
        if (Table* t = m_tables.playing(connection)) emit(*t, t->room.onClientFrame(command, payload), out);
        m_tables.dropClosed();
    }

    Options m_options;
    PlayerTables<Room> m_tables;
};

}  // namespace devserver
