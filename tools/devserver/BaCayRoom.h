#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SeatedRoom.h"

namespace devserver {

struct BaCayRoomOptions {
    uint32_t seed = 1;
    int64_t bet = 1000;
    int32_t tableIndex = 0;
    int bots = 3;  // 1 to 5, in chairs 1 and up
    RoomPlayer client{1001, "DevPlayer", "", 5000000, 3};
    int bankerChair = 1;        // a player banker; a bot by default
    bool contestFirst = false;  // the first hand is preceded by a banker contest
    int32_t minimumBet = 1000;
    int32_t maximumBet = 20000;
    int32_t betCap = 100000;
    int32_t chickenStake = 500;
    int taxPercent = 5;
    int goldDivisor = 3;
    std::vector<int64_t> sideBetLevels{2000, 5000};
    int autoStartSeconds = 3;  // 0: the hand starts only on the banker's request
    int betSeconds = 10;
    int cardSeconds = 10;
    double botSeconds = 1;  // 0: bots act at once
    double contestSeconds = 3;
    double resultSeconds = 6;
    bool botInvites = true;  // the first playing bot that is not the banker invites the client
};

// One Ba Cay table on the server's side: the client's chair and bot chairs, a player banker,
// a seeded deck, the bets within the rules' caps, the chicken pot, side bets between the client
// and the other seats, the deal, the show, the scores and the settlement. It knows no socket:
// frames from the client go in, the frames for the client come out, tick() runs the clock.
class BaCayRoom : public SeatedRoom<BaCayRoom> {
public:
    static constexpr int kChairs = 6;
    enum class Phase { Waiting, Contest, Betting, Cards, Results, Closed };

    explicit BaCayRoom(BaCayRoomOptions options);

    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    // The whole table (3900) and the room info during a hand; nothing outside one.
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    int bankerChair() const { return m_banker; }
    int64_t bet(int chair) const;
    int64_t chickenPot() const { return m_pot; }
    const std::vector<int>& cards(int chair) const { return seatCards(chair); }
    int sideBetStatus(int chair) const;
    int hands() const { return m_hands; }
    // Points of three cards: the sum of their values modulo 10, a 0 counting as 10.
    static int points(const std::vector<int>& cards);
    static bool isSap(const std::vector<int>& cards);

private:
    friend class TimedRoom<BaCayRoom>;
    friend class SeatedRoom<BaCayRoom>;

    struct Seat {
        RoomPlayer player;
        int status = 0;  // 0 empty, 1 seated, 3 playing this hand
        bool bot = false;
        std::vector<int> cards;
        bool shown = false;
        int64_t bet = 0;
        bool chicken = false;
        int sideStatus = 0;  // with the client, as the client sees it: 0 none .. 4 closed
        int sideLevel = -1;
    };

    bool isBanker(int chair) const { return chair == m_banker; }
    std::vector<int64_t> levelsFor(int chair) const;
    RoomFrame roomInfo() const;
    RoomFrame joinSuccess() const;
    // The chairs' players; one whose user id marks it empty shows as an empty chair.
    void putSeats(MessageBuffer& b) const;
    RoomFrame autoStartFrame() const;
    void startHand(std::vector<RoomFrame>& out);
    void deal(std::vector<RoomFrame>& out);
    void openBetting(std::vector<RoomFrame>& out);
    void botsBet(std::vector<RoomFrame>& out);
    void placeBet(int chair, int64_t amount, std::vector<RoomFrame>& out);
    void joinChicken(int chair, std::vector<RoomFrame>& out);
    void agreeSideBet(int chair, int level, std::vector<RoomFrame>& out);
    void openCards(std::vector<RoomFrame>& out);
    void showCards(int chair, std::vector<RoomFrame>& out);
    void settle(std::vector<RoomFrame>& out);
    void endHand(std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out);
    void refuse(int code, const std::string& why, std::vector<RoomFrame>& out);
    int stage() const;
    int secondsLeft() const;

    BaCayRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    int m_banker = 1;
    Phase m_phase = Phase::Waiting;
    bool m_botsActed = false;
    int m_hands = 0;
    int64_t m_pot = 0;
    double m_phaseSeconds = 0;
};

}  // namespace devserver
