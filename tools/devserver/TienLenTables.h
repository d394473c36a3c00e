#pragma once

#include <cstdint>
#include <vector>

#include "RoomTables.h"
#include "TienLenRoom.h"

namespace devserver {

// The Tien Len tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class TienLenTables : public RoomTables<TienLenRoom, TienLenRoomOptions> {
public:
    // Every table plays `options.game` at one of `bets`.
    TienLenTables(std::vector<int64_t> bets, TienLenRoomOptions options)
        : RoomTables(std::move(options)), m_bets(std::move(bets)) {}

    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload) {
        return joinOrPlay(connection, command, payload, m_bets);
    }

private:
    std::vector<int64_t> m_bets;
};

}  // namespace devserver
