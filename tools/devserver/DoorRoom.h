#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"

namespace devserver {

// Commands of the house-banked door tables (Bau Cua, xoc dia), both directions.
enum DoorCommand : int16_t {
    kDoorRoomInfo = 30000,
    kDoorBet = 30001,  // client: int door, int chip value
    kDoorRoundStart = 30002,
    kDoorResult = 30004,
    kDoorPayout = 30005,
    kDoorCancel = 30006,  // client, empty
    kDoorDouble = 30007,  // client, empty
    kDoorTableInfo = 30008,
    kDoorBetRefused = 30009,
    kDoorLeave = 30010,  // client: empty; server: bool
    kDoorLeft = 30011,
};

struct DoorRoomOptions {
    std::string game = "BauCua";  // "BauCua" or "XocXoc"
    uint32_t seed = 1;
    int32_t userId = 1001;
    std::string name = "DevPlayer";
    int32_t gold = 50000;
    int32_t avatarId = 3;
    std::vector<int32_t> chips{1000, 5000, 10000, 50000, 100000};
    int betSeconds = 20;
    double resultSeconds = 8;  // from the result to the next round
    double joinElapsed = 0;    // how far the first round has run when the player arrives
};

// What a round's result names: per door, how often (Bau Cua faces: dice count; other doors 1).
using DoorOutcome = std::array<int, 15>;

// One house-banked door table on the server's side: rounds on a timer (bets, then the result
// and the payout, then a pause), the player's bets checked against the chips offered and the
// gold, doubles and cancels, dice or coins from a seed, the history, and leaving at the end of a
// round. It knows no socket: frames from the client go in, frames for the client come out.
class DoorRoom {
public:
    enum class Phase { Betting, Results, Closed };

    explicit DoorRoom(DoorRoomOptions options);

    // The room info (30000) for a player arriving now, and the own totals when there are bets.
    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    std::vector<RoomFrame> tick(double seconds);
    // The connection is gone; the table and its bets wait for a reconnection.
    void clientLost() { m_connected = false; }

    Phase phase() const { return m_phase; }
    int32_t gold() const { return m_gold; }
    int32_t session() const { return m_session; }
    int64_t ownBet(int door) const;
    bool leaving() const { return m_leaving; }
    const DoorOutcome& lastOutcome() const { return m_outcome; }
    int lastXocResult() const { return m_xocResult; }
    // Seconds left in the current phase.
    int secondsLeft() const;

    // What a bet of `amount` on `door` returns (stake included), 0 when the door lost.
    static int64_t winnings(const std::string& game, int door, int64_t amount, const DoorOutcome& outcome);
    // The doors a xoc dia result byte names (the small door, unless 4, and its big door).
    static DoorOutcome xocOutcome(int result);
    static bool isDoor(const std::string& game, int door);

private:
    bool xoc() const { return m_options.game == "XocXoc"; }
    void startRound(std::vector<RoomFrame>& out);
    void finishBetting(std::vector<RoomFrame>& out);
    RoomFrame roomInfo() const;
    RoomFrame betEcho(int32_t amount, const std::vector<int>& doors) const;
    RoomFrame tableInfo(const std::vector<int>& doors) const;
    // The doors' count, then each door with the table's total on it and the client's bet.
    void putDoors(MessageBuffer& b, const std::vector<int>& doors) const;
    RoomFrame refuse(const std::string& why) const;
    int bettors() const;

    DoorRoomOptions m_options;
    std::mt19937 m_random;
    Phase m_phase = Phase::Betting;
    bool m_connected = true;
    bool m_leaving = false;
    int32_t m_gold = 0;
    int32_t m_session = 1;
    double m_elapsed = 0;  // in the current phase
    std::array<int64_t, 15> m_bets{};
    std::array<int64_t, 15> m_totals{};
    DoorOutcome m_outcome{};
    int m_xocResult = -1;
    std::vector<std::vector<int>> m_history;  // Bau Cua: the doors of each round
    std::vector<int> m_xocHistory;            // xoc dia: one bead value per round
};

}  // namespace devserver
