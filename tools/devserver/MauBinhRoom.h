#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SeatedRoom.h"

namespace devserver {

struct MauBinhRoomOptions {
    uint32_t seed = 1;
    int64_t bet = 100;
    int32_t tableIndex = 0;
    int bots = 3;  // 1 to 3
    RoomPlayer client{1001, "DevPlayer", "", 5000000000LL, 3};
    int autoStartSeconds = 5;  // 0: the hand starts only on the client's start request
    int arrangeSeconds = 60;
    // After the clock ran out and the client was told to send (3018): how long its answer may take.
    double forceSeconds = 2;
    double resultSeconds = 4;
    // When it holds 52 distinct ids, hands are dealt from it in order, 13 a chair (a scripted deal).
    std::vector<int> stackedDeck;
};

// One Mau Binh table on the server's side: the client's chair and bot chairs, a seeded deal of
// thirteen each, a clock to arrange, the chi-by-chi comparison with the client's own Mau Binh
// logic, scoops, special and invalid hands, and the settlement. It knows no socket: frames from
// the client go in, the frames for the client come out, and tick() runs the timers.
class MauBinhRoom : public SeatedRoom<MauBinhRoom> {
public:
    enum class Phase { Waiting, Arranging, Forcing, Results, Closed };

    explicit MauBinhRoom(MauBinhRoomOptions options);

    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    // During a hand the table goes on without a lost client (clientLost()).

    // The table's state (3900) for a new connection of the same player during a hand.
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    // A chair's cards in slot order (as dealt until the arrangement is taken).
    const std::vector<int>& cards(int chair) const { return seatCards(chair); }
    bool arranged(int chair) const;
    int hands() const { return m_hands; }
    // The money each chair won or lost in the last settled hand.
    const std::array<int64_t, kChairs>& lastChanges() const { return m_changes; }

    // A thirteen-card arrangement a bot would send: in valid order when the random tries find one.
    static std::vector<int> botArrangement(std::vector<int> cards, std::mt19937& random);
    // The 3016 body the client sends: byte 13, a count and the ids. False for a malformed body.
    static bool readArrangement(const std::vector<char>& payload, std::vector<int>& ids);

private:
    friend class TimedRoom<MauBinhRoom>;
    friend class SeatedRoom<MauBinhRoom>;

    struct Seat {
        RoomPlayer player;
        int status = 0;  // 0 empty, 1 seated, 3 playing
        bool bot = false;
        std::vector<int> cards;
        bool arranged = false;
        int kind = 6;
    };

    void startHand(std::vector<RoomFrame>& out);
    void compareAll(std::vector<RoomFrame>& out);
    void endHand(std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out);
    bool allArranged() const;
    RoomFrame autoStartFrame() const;

    MauBinhRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    int m_hands = 0;
    std::array<int64_t, kChairs> m_changes{};
};

}  // namespace devserver
