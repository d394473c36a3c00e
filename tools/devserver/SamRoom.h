#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "SheddingRoom.h"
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
class SamRoom : public SheddingRoom<SamRoom> {
public:
    using Phase = TienLenRoom::Phase;
    static constexpr int kHandSize = 10;

    explicit SamRoom(SamRoomOptions options);

    std::vector<RoomFrame> onClientFrame(int16_t command, const std::vector<char>& payload);
    std::vector<RoomFrame> reconnect();

    Phase phase() const { return m_phase; }
    bool declaring() const { return m_declaring; }
    int declarer() const { return m_declarer; }

private:
    friend class TimedRoom<SamRoom>;
    friend class SeatedRoom<SamRoom>;
    friend class SheddingRoom<SamRoom>;

    // The seats wait for the next deal again; the client counts only waiting seats into a hand.
    static constexpr int kAfterHand = 1;

    struct Seat {
        RoomPlayer player;
        int status = 0;
        bool bot = false;
        cardrules::CardSet cards;
        bool passed = false;
    };

    TableSnapshot snapshot() const;
    bool playing() const { return m_phase == Phase::Playing && !m_declaring; }
    void startHand(std::vector<RoomFrame>& out);
    void endDeclaring(std::vector<RoomFrame>& out);
    void declare(int chair, std::vector<RoomFrame>& out);
    void judge(const cardrules::CardSet& ids, std::vector<RoomFrame>& out);
    static cardrules::CardSet botPlay(const cardrules::CardSet& hand, const cardrules::CardSet& lastPlay);
    int nextActive(int from) const;
    void applyPlay(int chair, const cardrules::CardSet& ids, std::vector<RoomFrame>& out);
    void applyPass(int chair, std::vector<RoomFrame>& out);
    void timedOut(std::vector<RoomFrame>& out);
    // winner went out (or stopped the declarer when `blocked`).
    void finishHand(int winner, bool blocked, std::vector<RoomFrame>& out);
    void handOver(std::vector<RoomFrame>& out);

    SamRoomOptions m_options;
    std::array<Seat, kChairs> m_seats;
    Phase m_phase = Phase::Waiting;
    bool m_declaring = false;
    bool m_declineSent = false;
    int m_declarer = -1;
    int m_leader = -1;
};

}  // namespace devserver
