#pragma once

#include <cstdint>
#include <vector>

#include "MauBinhRoom.h"
#include "RoomTables.h"

namespace devserver {

// The Mau Binh tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class MauBinhTables : public RoomTables<MauBinhRoom, MauBinhRoomOptions> {
public:
    explicit MauBinhTables(MauBinhRoomOptions options) : RoomTables(std::move(options)) {}

    // The join at `bets[level]`, or the frames of a table; what is neither is left alone.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload,
                                const std::vector<int64_t>& bets);
};

}  // namespace devserver
