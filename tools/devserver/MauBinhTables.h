#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MauBinhRoom.h"
#include "PlayerTables.h"

namespace devserver {

// The Mau Binh tables of a dev game server: a join at a bet level (2102) opens one for the
// logged-in player, the table frames of that player's connection go to it, and a login of the
// same player during a hand restores it. Used on the server's thread only.
class MauBinhTables {
public:
    struct Output {
        int connection = 0;
        RoomFrame frame;
    };

    explicit MauBinhTables(MauBinhRoomOptions options) : m_options(std::move(options)) {}

    std::vector<Output> onLogin(int connection, const std::string& token);
    // The join at `bets[level]`, or the frames of a table; what is neither is left alone.
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload,
                                const std::vector<int64_t>& bets);
    void onClosed(int connection);
    std::vector<Output> tick(double seconds);

    const MauBinhRoom* table(const std::string& token) const { return m_tables.room(token); }

private:
    using Table = PlayerTables<MauBinhRoom>::Table;
    void emit(const Table& t, const std::vector<RoomFrame>& frames, std::vector<Output>& out) const;

    MauBinhRoomOptions m_options;
    PlayerTables<MauBinhRoom> m_tables;
};

}  // namespace devserver
