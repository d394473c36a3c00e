/*
 * Puts the shared room tables behind one game name: logins and frames reach the base class only
 * when the constructor was given "Samloc", and otherwise get an empty answer back.
 */
#include "SamTables.h"

namespace devserver {

SamTables::SamTables(const std::string& game, std::vector<int64_t> bets, SamRoomOptions options)
    : RoomTables(std::move(options)), m_serves(game == "Samloc"), m_bets(std::move(bets)) {}

std::vector<SamTables::Output> SamTables::onLogin(int connection, const std::string& token) {
    if (!serves()) return {};
    return RoomTables::onLogin(connection, token);
}

std::vector<SamTables::Output> SamTables::onFrame(int connection, int16_t command,
                                                  const std::vector<char>& payload) {
    if (!serves()) return {};
    return joinOrPlay(connection, command, payload, m_bets);
}

}  // namespace devserver
