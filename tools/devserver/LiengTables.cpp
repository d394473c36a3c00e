/*
 * Puts a switch in front of the common table code: while m_serves is false, logins and frames
 * produce no output, and otherwise they go on to RoomTables, frames together with the bet levels
 * kept here.
 */
#include "LiengTables.h"

namespace devserver {

LiengTables::LiengTables(bool serves, std::vector<int64_t> bets, LiengRoomOptions options)
    : RoomTables(std::move(options)), m_serves(serves), m_bets(std::move(bets)) {}

std::vector<LiengTables::Output> LiengTables::onLogin(int connection, const std::string& token) {
    if (!m_serves) return {};
    return RoomTables::onLogin(connection, token);
}

std::vector<LiengTables::Output> LiengTables::onFrame(int connection, int16_t command,
                                                      const std::vector<char>& payload) {
    if (!m_serves) return {};
    return joinOrPlay(connection, command, payload, m_bets);
}

// Copies a snapshot of each open table, paired with the key it is stored under.
std::vector<std::pair<std::string, LiengTableState>> LiengTables::states() const {
    std::vector<std::pair<std::string, LiengTableState>> out;
    for (const auto& entry : m_tables.tables()) out.emplace_back(entry.first, entry.second.room.state());
    return out;
}

}  // namespace devserver
