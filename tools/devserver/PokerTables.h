#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PokerRoom.h"
#include "RoomTables.h"

namespace devserver {

// A Poker client's gold: outside the table and the chips in front of it.
inline int64_t clientGoldOf(const PokerRoom& room) {
    return room.clientGold() + room.chips(room.myChair());
}

// The Poker tables of a dev game server: a join with a buy-in (2103) opens one for the logged-in
// player, the table frames of that player's connection go to it, and a login of the same player
// during a hand restores it. Used on the server's thread only.
class PokerTables : public RoomTables<PokerRoom, PokerRoomOptions> {
public:
    // `bets` are the bet levels (the big blinds); each table starts from `options`.
    PokerTables(std::vector<int64_t> bets, PokerRoomOptions options);

    // Whether the frame is this server's: a Poker join, or a table command of a Poker player.
    bool handles(int connection, int16_t command);
    std::vector<Output> onFrame(int connection, int16_t command, const std::vector<char>& payload);

private:
    std::vector<int64_t> m_bets;
};

}  // namespace devserver
