#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PokerHandRank.h"
#include "RoomPackets.h"
#include "SeatedRoom.h"

namespace devserver {

struct PokerRoomOptions {
    uint32_t seed = 1;
    int64_t bet = 200;  // the big blind; the small blind is half
    int32_t tableIndex = 0;
    int bots = 2;  // 1 to 4
    RoomPlayer client{1001, "DevPlayer", "", 5000000000LL, 3};
    int64_t buyIn = 20000;
    bool autoTopUp = true;
    int64_t minBuy = 2000;
    int64_t maxBuy = 100000;
    int autoStartSeconds = 5;
    int turnSeconds = 15;
    double botSeconds = 1;  // 0: bots answer at once
    int secondsPerPot = 2;
    double resultSeconds = 4;
    // When it holds 52 distinct ids, every hand is dealt from it in order instead of a shuffle:
    // two cards per chair in chair order, then the flop, the turn and the river.
    std::vector<int> stackedDeck;
};

// One Poker table on the server's side: the client's chair and bot chairs, a seeded deck, the
// blinds, the betting rounds (check, call, bet, raise, fold, all in), side pots, the showdown
// judged here, buying chips and automatic top-up, and a restore for a returning client. Bot 1
// folds to any raise; the other bots call and bet an unopened flop. It knows no socket: frames from the
// client go in, frames for the client come out, and tick() runs the timers.
class PokerRoom : public SeatedRoom<PokerRoom> {
public:
    enum class Phase { Waiting, Playing, Results, Closed };
    static constexpr int kChairs = 5;

    explicit PokerRoom(PokerRoomOptions options);

    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    int turnChair() const { return m_turn; }
    int street() const { return m_street; }
    int64_t chips(int chair) const;
    int64_t clientGold() const { return m_gold; }
    bool folded(int chair) const;
    const std::vector<int>& board() const { return m_board; }
    const std::vector<int>& hole(int chair) const;
    int hands() const { return m_hands; }

private:
    friend class TimedRoom<PokerRoom>;
    friend class SeatedRoom<PokerRoom>;

    struct Seat {
        RoomPlayer player;
        int status = 0;  // 0 empty, 1 seated, 3 in the hand
        bool bot = false;
        int64_t chips = 0;
        std::vector<int> hole;
        bool folded = false;
        bool allIn = false;
        bool acted = false;
        int64_t streetBet = 0;
        int64_t committed = 0;
        int lastAction = 0;
    };

    bool inHand(int chair) const;
    bool canAct(int chair) const;
    int next(int from, bool (PokerRoom::*test)(int) const) const;
    int livePlayers() const;
    int64_t pot() const;
    int64_t toCall(int chair) const;
    std::vector<int> flags(int chair) const;
    void startHand(std::vector<RoomFrame>& out);
    void beginTurn(int chair, std::vector<RoomFrame>& out);
    // Applies a checked action and moves the hand on.
    void act(int chair, int tag, int64_t money, std::vector<RoomFrame>& out);
    bool legal(int chair, int tag, int64_t money) const;
    void afterAction(int chair, std::vector<RoomFrame>& out);
    void nextStreet(std::vector<RoomFrame>& out);
    void showdown(std::vector<RoomFrame>& out);
    void endHand(std::vector<RoomFrame>& out);
    void botMove(std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out);
    RoomFrame joinFrame() const;
    // The chairs' records of the join and the restore: chips at the table, the client's gold
    // outside it.
    void putSeats(MessageBuffer& b) const;
    RoomFrame autoStartFrame() const;
    // The buy-in bounds and the client's gold, under `command`.
    RoomFrame buyOffer(int16_t command) const;
    // Chips the client bought or was topped up with.
    RoomFrame bought(int64_t amount) const;

    PokerRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    int m_hands = 0;
    int m_dealer = -1;
    int m_turn = -1;
    int m_street = 0;  // 1 pre-flop, 2 flop, 3 turn, 4 river
    int64_t m_currentBet = 0;
    int64_t m_minRaise = 0;
    int64_t m_gold = 0;  // the client's gold outside the table
    int64_t m_gathered = 0;
    std::vector<int> m_deck;
    std::vector<int> m_board;
    int m_preselect = -1;
};

}  // namespace devserver
