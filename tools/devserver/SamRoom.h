#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SeatedRoom.h"
#include "TienLenRoom.h"
#include "games/rules/CardId.h"

namespace devserver {

// Sam commands of the server beside the Tien Len ones.
enum SamCommand : int16_t {
    kSamDeclared = 3032,  // client: the declare button; server: byte chair
    kSamSucceeded = 3033,
    kSamFailed = 3034,
    kSamPrompt = 3035,
    kSamCanceled = 3036,  // client: the decline button; server: byte chair
};

struct SamRoomOptions : TienLenRoomOptions {
    SamRoomOptions() { game = "Samloc"; }
    // How long the declare prompt stays open after the deal; 0: no declaration round.
    int declareSeconds = 5;
    // A bot chair that declares Sam when the round opens; -1: the bots never declare.
    int declaringBot = -1;
};

// One Sam table on the server's side, in the shape of the Tien Len table: the client's chair and
// bot chairs, a seeded deck of ten cards a hand, the declaration round with its time-out, plays
// checked with the client's own Sam rules, a four of a kind cutting 2s, the Sam result or the
// penalties at the end, and the restore after a reconnect. It knows no socket.
class SamRoom : public SeatedRoom<SamRoom> {
public:
    using Phase = TienLenRoom::Phase;
    static constexpr int kHandSize = 10;

    explicit SamRoom(SamRoomOptions options);

    std::vector<RoomFrame> join();
    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    bool declaring() const { return m_declaring; }
    int declarer() const { return m_declarer; }
    int turnChair() const { return m_turn; }
    const cardrules::CardSet& cards(int chair) const { return seatCards(chair); }
    const cardrules::CardSet& lastPlay() const { return m_lastPlay; }

private:
    friend class TimedRoom<SamRoom>;
    friend class SeatedRoom<SamRoom>;

    struct Seat {
        RoomPlayer player;
        int status = 0;
        bool bot = false;
        cardrules::CardSet cards;
        bool passed = false;
    };

    TableSnapshot snapshot() const;
    void startHand(std::vector<RoomFrame>& out);
    void endDeclaring(std::vector<RoomFrame>& out);
    void declare(int chair, std::vector<RoomFrame>& out);
    void beginTurn(int chair, bool newLead, std::vector<RoomFrame>& out);
    int nextActive(int from) const;
    void applyPlay(int chair, const cardrules::CardSet& ids, std::vector<RoomFrame>& out);
    void applyPass(int chair, std::vector<RoomFrame>& out);
    void autoMove(std::vector<RoomFrame>& out);
    // winner went out (or stopped the declarer when `blocked`).
    void finishHand(int winner, bool blocked, std::vector<RoomFrame>& out);
    void endHand(std::vector<RoomFrame>& out);
    void fire(std::vector<RoomFrame>& out);

    SamRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    bool m_declaring = false;
    bool m_declineSent = false;
    int m_declarer = -1;
    int m_leader = -1;
    int m_nextLeader = -1;
    int m_turn = -1;
    int m_lastPlayer = -1;
    cardrules::CardSet m_lastPlay;
};

}  // namespace devserver
