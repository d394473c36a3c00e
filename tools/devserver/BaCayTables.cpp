/*
 * Puts one switch in front of the Ba Cay tables: while it is off, logins and frames produce no
 * output; while it is on, they go on to RoomTables, frames along with the bet levels.
 */
#include "BaCayTables.h"

namespace devserver {

BaCayTables::BaCayTables(bool serves, std::vector<int64_t> bets, BaCayRoomOptions options)
    : RoomTables(std::move(options)), m_serves(serves), m_bets(std::move(bets)) {}

std::vector<BaCayTables::Output> BaCayTables::onLogin(int connection, const std::string& token) {
    if (!m_serves) return {};
    return RoomTables::onLogin(connection, token);
}

std::vector<BaCayTables::Output> BaCayTables::onFrame(int connection, int16_t command,
                                                      const std::vector<char>& payload) {
    if (!m_serves) return {};
    return joinOrPlay(connection, command, payload, m_bets);
}

}  // namespace devserver
