/*
 * Routes one server's logins, frames and clock ticks to the table groups of the configured game
 * and turns their answers into framed bytes. Tai Xiu runs beside whichever game is set, and Poker
 * beside Sam and Tien Len; the door, Mau Binh, Lieng and Ba Cay groups each take the login or
 * frame alone when they serve. The order of the checks in onLogin and onFrame therefore decides
 * who answers, and the two must agree. Gold flows in through setClientGold and out through
 * takeGoldChanges, which merges the movements of all groups by player token.
 */
#include "GameTables.h"

#include <iterator>

#include "Scenario.h"

namespace devserver {

namespace {

// The Sam values over the shared table values.
SamRoomOptions samOptions(const TableOptions& o) {
    SamRoomOptions sam = o.sam;
    // Assigns only the base part, so Sam's own values in o.sam survive while the shared ones come
    // from room. The game name is set afterwards because this assignment overwrites it.
    static_cast<TienLenRoomOptions&>(sam) = o.room;
    sam.game = "Samloc";
    return sam;
}

TienLenRoomOptions tienLenOptions(const TableOptions& o) {
    TienLenRoomOptions room = o.room;
    room.game = o.game;
    return room;
}

}  // namespace

// The groups read m_options, not the parameter, which has been moved from by then. This relies on
// m_options being declared before them in the class.
GameTables::GameTables(TableOptions options)
    : m_options(std::move(options)),
      m_tables(m_options.bets, tienLenOptions(m_options)),
      m_doors(m_options.doorGame, m_options.door),
      m_maubinh(m_options.maubinh),
      m_lieng(m_options.game == "Lieng", m_options.bets, m_options.lieng),
      m_bacay(m_options.game == "BaCay", m_options.bets, m_options.bacay),
      m_poker(m_options.bets, m_options.poker),
      m_sam(m_options.game, m_options.bets, samOptions(m_options)),
      m_taiXiu(m_options.taiXiuRoom) {}

namespace {

// The frames of a game's tables, framed for their connections.
template <class TableOutput>
void addFrames(const std::vector<TableOutput>& frames, std::vector<GameTables::Output>& out) {
    for (const TableOutput& o : frames)
        out.push_back({o.connection, serverFrame(o.frame.command, o.frame.error, o.frame.payload)});
}

bool servesMauBinh(const TableOptions& options) {
    return options.game == "Binh";
}

}  // namespace

std::vector<GameTables::Output> GameTables::onLogin(int connection, const std::string& token) {
    std::vector<Output> out;
    if (m_options.taiXiu) {
        m_taiXiu.onLogin(connection, token);
        if (m_goldSet) {
            m_taiXiu.setGold(connection, m_clientGold);
            // The baseline equals the gold just set, so the setting itself is not reported as a
            // movement. An empty token gets no baseline, and its Tai Xiu gold is left out of
            // takeGoldChanges.
            if (!token.empty()) m_taiXiuGold[token] = m_clientGold;
        }
    }
    if (m_doors.serves()) {
        addFrames(m_doors.onLogin(connection, token), out);
        return out;
    }
    if (servesMauBinh(m_options)) {
        addFrames(m_maubinh.onLogin(connection, token), out);
        return out;
    }
    if (m_lieng.serves()) {
        addFrames(m_lieng.onLogin(connection, token), out);
        return out;
    }
    if (m_bacay.serves()) {
        addFrames(m_bacay.onLogin(connection, token), out);
        return out;
    }
    // There is no return here: Poker learns of the login and Sam or Tien Len still handles it,
    // since which one the player joins shows only in later frames.
    addFrames(m_poker.onLogin(connection, token), out);
    if (m_sam.serves()) {
        addFrames(m_sam.onLogin(connection, token), out);
        return out;
    }
    addFrames(m_tables.onLogin(connection, token), out);
    return out;
}

std::vector<GameTables::Output> GameTables::onFrame(int connection, int16_t command,
                                                    const std::vector<char>& payload) {
    std::vector<Output> out;
    // Checked before any table game, so Tai Xiu commands work on a connection that is also seated
    // at a table.
    if (m_options.taiXiu && TaiXiuRoom::isCommand(command)) {
        addFrames(m_taiXiu.onClientFrame(connection, command, payload), out);
        return out;
    }
    if (m_doors.serves()) {
        addFrames(m_doors.onFrame(connection, command, payload), out);
        return out;
    }
    if (servesMauBinh(m_options)) {
        addFrames(m_maubinh.onFrame(connection, command, payload, m_options.bets), out);
        return out;
    }
    if (m_lieng.serves()) {
        addFrames(m_lieng.onFrame(connection, command, payload), out);
        return out;
    }
    if (m_bacay.serves()) {
        addFrames(m_bacay.onFrame(connection, command, payload), out);
        return out;
    }
    // Poker claims frames one by one, by connection and command; what it declines goes on to Sam
    // or Tien Len.
    if (m_poker.handles(connection, command)) {
        addFrames(m_poker.onFrame(connection, command, payload), out);
        return out;
    }
    if (m_sam.serves()) {
        addFrames(m_sam.onFrame(connection, command, payload), out);
        return out;
    }
    addFrames(m_tables.onFrame(connection, command, payload), out);
    return out;
}

void GameTables::setClientGold(int64_t gold) {
    m_goldSet = true;
    // Kept as well as passed on, because onLogin gives it to each Tai Xiu player who logs in
    // later.
    m_clientGold = gold;
    m_tables.setClientGold(gold);
    m_doors.setClientGold(gold);
    m_maubinh.setClientGold(gold);
    m_lieng.setClientGold(gold);
    m_bacay.setClientGold(gold);
    m_poker.setClientGold(gold);
    m_sam.setClientGold(gold);
    m_taiXiu.setDefaultGold(gold);
}

std::map<std::string, int64_t> GameTables::takeGoldChanges() {
    std::map<std::string, int64_t> out;
    m_tables.takeGoldChanges(out);
    m_doors.takeGoldChanges(out);
    m_maubinh.takeGoldChanges(out);
    m_lieng.takeGoldChanges(out);
    m_bacay.takeGoldChanges(out);
    m_poker.takeGoldChanges(out);
    m_sam.takeGoldChanges(out);
    // By token: the payout of a game a player left before its dice still counts.
    for (auto& [token, last] : m_taiXiuGold) {
        int64_t now = 0;
        // Without a known gold the baseline stays as it was, so the movement is counted once
        // goldOf succeeds again.
        if (!m_taiXiu.goldOf(token, now)) continue;
        if (now != last) out[token] += now - last;
        last = now;
    }
    // A player who lost 200 at a table and won 200 in Tai Xiu sums to 0 and is dropped, so callers
    // get real changes only.
    for (auto it = out.begin(); it != out.end();) it = it->second == 0 ? out.erase(it) : std::next(it);
    return out;
}

void GameTables::onClosed(int connection) {
    m_taiXiu.onClosed(connection);
    m_doors.onClosed(connection);
    m_maubinh.onClosed(connection);
    m_lieng.onClosed(connection);
    m_bacay.onClosed(connection);
    m_poker.onClosed(connection);
    m_sam.onClosed(connection);
    m_tables.onClosed(connection);
}

std::vector<GameTables::Output> GameTables::tick(double seconds) {
    std::vector<Output> out;
    addFrames(m_doors.tick(seconds), out);
    addFrames(m_maubinh.tick(seconds), out);
    addFrames(m_lieng.tick(seconds), out);
    addFrames(m_bacay.tick(seconds), out);
    addFrames(m_poker.tick(seconds), out);
    addFrames(m_sam.tick(seconds), out);
    if (m_options.taiXiu) addFrames(m_taiXiu.tick(seconds), out);
    addFrames(m_tables.tick(seconds), out);
    return out;
}

const TienLenRoom* GameTables::table(const std::string& token) const {
    return m_tables.table(token);
}

std::vector<std::pair<std::string, const TienLenRoom*>> GameTables::rooms() const {
    return m_tables.rooms();
}

}  // namespace devserver
