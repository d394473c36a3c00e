#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SeatedRoom.h"

namespace devserver {

struct LiengRoomOptions {
    uint32_t seed = 1;
    int64_t bet = 100;
    int32_t tableIndex = 0;
    int bots = 2;  // 1 to 5
    RoomPlayer client{1001, "DevPlayer", "", 5000000000LL, 3};
    int autoStartSeconds = 5;  // 0: the hand starts only on the client's start request
    int turnSeconds = 20;
    double botSeconds = 1;  // 0: bots answer at once
    double resultSeconds = 3;
    // Each bot raises by the table bet on this many of its turns of a hand, then follows (or,
    // with a weak hand and the seed's say, folds).
    int botRaises = 2;
};

// One Lieng card on the dev server: rank 1 (ace) to 13, suit 1 spade, 2 club, 3 heart, 4 diamond.
struct LiengDevCard {
    int rank = 0;
    int suit = 0;
};

// What a test may read of a Lieng table.
struct LiengTableState {
    bool open = false;
    int phase = 0;  // LiengRoom::Phase
    int myChair = 0;
    int turnChair = -1;
    std::vector<LiengDevCard> myCards;
    std::array<int64_t, 6> gold{};
    std::array<int64_t, 6> put{};  // into this hand's pot
    int64_t pot = 0;
    int winner = -1;
};

// One Lieng table on the server's side: the client's chair and bot chairs, a seeded deck, the
// ante, turns of fold, follow and raise until every player still in has matched the highest
// stake, the showdown and the settlement. It knows no socket: frames from the client go in,
// the frames for the client come out, and tick() runs the timers.
class LiengRoom : public SeatedRoom<LiengRoom> {
public:
    static constexpr int kChairs = 6;
    enum class Phase { Waiting, Playing, Results, Closed };
    // Hand kinds as the results carry them: points, three faces, a run, three of a kind.
    enum Kind { POINTS = 0, FACES = 1, RUN = 2, TRIPS = 3 };

    explicit LiengRoom(LiengRoomOptions options);

    // Seats the client: the join success, then the auto-start count-down.
    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    // A lost client folds at its turns during a hand (clientLost()).

    // The table state (3900) and the turn, during a hand; nothing outside one.
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    LiengTableState state() const;

    // The kind and the strength of a three-card hand; a higher pair wins.
    static std::pair<int, int> strength(const std::vector<LiengDevCard>& hand);

private:
    friend class TimedRoom<LiengRoom>;
    friend class SeatedRoom<LiengRoom>;

    struct Seat {
        RoomPlayer player;
        int status = 0;  // 0 empty, 1 seated, 3 playing this hand
        bool bot = false;
        std::vector<LiengDevCard> cards;
        bool folded = false;
        bool acted = false;  // since the last raise
        int lastAction = -1;
        int64_t put = 0;
        int raises = 0;
    };

    int stillIn() const;
    int nextToAct(int from) const;
    void startHand(std::vector<RoomFrame>& out);
    void beginTurn(int chair, std::vector<RoomFrame>& out);
    // Checked already: applies it and moves the turn on or ends the betting.
    void apply(int chair, int type, int value, std::vector<RoomFrame>& out);
    // The amount a raise adds above the highest stake; 0 for no raise.
    int64_t raiseBy(int value) const;
    void botMove(std::vector<RoomFrame>& out);
    void showdown(std::vector<RoomFrame>& out);
    void endHand(std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out);
    void refuse(const std::string& why, int noticeKind, std::vector<RoomFrame>& out);

    RoomFrame restoreFrame() const;
    RoomFrame autoStartFrame() const;
    RoomFrame turnFrame(int chair, int seconds) const;

    LiengRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    int m_turn = -1;
    int m_first = 0;  // who acts first this hand
    int64_t m_level = 0;
    int64_t m_pot = 0;
    int m_winner = -1;
};

}  // namespace devserver
