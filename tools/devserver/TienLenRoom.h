#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SheddingRoom.h"
#include "games/rules/CardId.h"

namespace devserver {

struct TienLenRoomOptions {
    // "TienLenDL": the first player out wins and the others pay per card left (the win-lose flag).
    // "TienLenTT": play goes on to the last player and money follows the ranks.
    std::string game = "TienLenDL";
    uint32_t seed = 1;
    int64_t bet = 100;
    int32_t tableIndex = 0;
    int bots = 3;  // 1 to 3
    RoomPlayer client{1001, "DevPlayer", "", 5000000000LL, 3};
    int autoStartSeconds = 5;  // 0: the hand starts only on the client's start request
    int turnSeconds = 20;
    double botSeconds = 1;  // 0: bots answer at once
    double resultSeconds = 3;
    // When it holds 52 distinct ids, every hand is dealt from it in order instead of a shuffle
    // (a scripted deal for fault cases): chair by chair, 13 cards each.
    cardrules::CardSet stackedDeck;
};

// One Tien Len table on the server's side: the client's chair and bot chairs, a seeded deck, the
// turns, the check of every play with the client's own rules, chops and the settlement. It knows
// no socket: frames from the client go in, the frames for the client come out, and tick() runs
// the timers (auto-start, turn time-outs, bot moves, the pause after the results).
class TienLenRoom : public SheddingRoom<TienLenRoom> {
public:
    enum class Phase { Waiting, Playing, Results, Closed };
    static constexpr int kHandSize = 13;

    explicit TienLenRoom(TienLenRoomOptions options);

    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);

    // A new connection of the same player during the hand: the table state (3900); nothing
    // outside a hand.
    std::vector<RoomFrame> reconnect() { return restore(); }

    Phase phase() const { return m_phase; }

private:
    friend class TimedRoom<TienLenRoom>;
    friend class SeatedRoom<TienLenRoom>;
    friend class SheddingRoom<TienLenRoom>;

    static constexpr int kAfterHand = 2;

    struct Seat {
        RoomPlayer player;
        int status = 0;  // 0 empty, 1 seated, 2 seated after a hand, 3 playing this hand
        bool bot = false;
        cardrules::CardSet cards;
        bool passed = false;
        int rank = 0;  // finishing place in this hand, 0 while playing
    };

    bool winLose() const;
    TableSnapshot snapshot() const;
    bool playing() const { return m_phase == Phase::Playing; }
    void startHand(std::vector<RoomFrame>& out);
    void judge(const cardrules::CardSet& ids, std::vector<RoomFrame>& out);
    static cardrules::CardSet botPlay(const cardrules::CardSet& hand, const cardrules::CardSet& lastPlay);
    int nextActive(int from) const;
    int nextWithCards(int from) const;
    // The play of `chair`, already checked; settles a chop, ends the hand or passes the turn.
    void applyPlay(int chair, const cardrules::CardSet& ids, std::vector<RoomFrame>& out);
    void applyPass(int chair, std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out) { autoMove(out); }
    void finishHand(std::vector<RoomFrame>& out);
    void handOver(std::vector<RoomFrame>& out);

    TienLenRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    int m_hands = 0;
    int m_finished = 0;
};

}  // namespace devserver
