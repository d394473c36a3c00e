#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RoomPackets.h"
#include "SeatedRoom.h"

namespace devserver {

// The turn of the shedding games' dev tables (whoever plays a set the others must beat or pass
// on): the deal of a hand each, the lead, turns on the clock, the client's play and pass checked
// against its hand, bots and time-outs, the restore and the end of a hand. `Room` holds
// m_options (bet, client, turnSeconds, botSeconds, autoStartSeconds, stackedDeck) and m_seats
// of seats with cards and passed besides a SeatedRoom's, and supplies:
// - snapshot(): the join and restore state;
// - playing(): whether the turns run (no round before them is open);
// - judge(ids, out): checks a play of the client's own cards by the game's rules and plays it
//   or refuses it;
// - botPlay(cards, lastPlay): a bot's choice, empty to pass;
// - applyPlay(chair, ids, out), applyPass(chair, out): a checked move;
// - startHand(out): deals when two or more are seated;
// - timedOut(out): what is due now during a hand;
// - handOver(out): the game's frames after the gold of the hand (3015);
// - kHandSize, the cards of a hand, and kAfterHand, a seat's status between hands.
template <class Room>
class SheddingRoom : public SeatedRoom<Room> {
public:
    // Seats the client: the join success, then the auto-start count-down.
    std::vector<RoomFrame> join() {
        std::vector<RoomFrame> out{RoomPackets::joinSuccess(room().snapshot())};
        this->countDown(options().autoStartSeconds, RoomPackets::autoStart(options().autoStartSeconds), out);
        return out;
    }

    int turnChair() const { return m_turn; }
    const std::vector<int>& cards(int chair) const { return this->seatCards(chair); }
    const std::vector<int>& lastPlay() const { return m_lastPlay; }
    // The chair whose set lies on the pile; -1 when none does.
    int lastPlayer() const { return m_lastPlay.empty() ? -1 : m_lastPlayer; }
    // Every set played in this hand with its chair, in order (at most the deck's cards).
    const std::vector<std::pair<int, std::vector<int>>>& handPlays() const { return m_handPlays; }

protected:
    using SeatedRoom<Room>::SeatedRoom;

    // The join and restore state common to these tables; `limit` is the seconds of the running clock.
    TableSnapshot baseSnapshot(double limit) const {
        const auto& seats = room().m_seats;
        TableSnapshot t = this->tableHead();
        for (size_t i = 0; i < kChairs; ++i) {
            const auto& s = seats[i];
            t.statuses[i] = s.status;
            if (s.status != 0) t.players[i] = s.player;
            t.passed[i] = s.passed;
            t.cardsInHand[i] = static_cast<int>(s.cards.size());
        }
        t.myCards = seats[static_cast<size_t>(this->m_myChair)].cards;
        t.lastPlay = m_lastPlay;
        t.turnChair = m_turn < 0 ? kNotPlaying : m_turn;
        t.turnSeconds = std::max(0, static_cast<int>(std::ceil(limit - this->m_elapsed)));
        return t;
    }

    // The requests both games answer alike; false for one the game answers itself.
    bool commonRequest(int16_t command, const std::vector<char>& payload, const char* leaderCannotPass,
                       std::vector<RoomFrame>& out) {
        auto& r = room();
        switch (command) {
            case kRoomChatHistory:
                out.push_back(RoomPackets::chatHistoryEmpty());
                return true;
            case kStartHand:
                if (r.m_phase == Room::Phase::Waiting) r.startHand(out);
                return true;
            case kPlay:
                clientPlay(payload, out);
                return true;
            case kPass:
                if (!myTurn())
                    this->refuse(kPass, "not the player's turn", out);
                else if (m_lastPlay.empty())
                    this->refuse(kPass, leaderCannotPass, out);
                else
                    r.applyPass(this->m_myChair, out);
                return true;
            case kLeaveRoom:
                this->leaveRoom(out);
                return true;
            default:
                return false;
        }
    }

    // Deals `handSize` cards a seated chair from the table's deck and marks them in the hand;
    // returns who leads: the last hand's winner, or on the first hand the lowest card dealt.
    int deal(int handSize, std::array<bool, kChairs>& playing) {
        auto& seats = room().m_seats;
        const size_t n = static_cast<size_t>(handSize);
        const std::vector<int> deck = this->swapShuffled(options().stackedDeck);
        size_t next = 0;
        int leader = -1;
        for (size_t i = 0; i < kChairs; ++i) {
            auto& s = seats[i];
            s.passed = false;
            s.cards.clear();
            if (s.status == 0) continue;
            s.status = 3;
            playing[i] = true;
            s.cards.assign(deck.begin() + static_cast<std::ptrdiff_t>(next),
                           deck.begin() + static_cast<std::ptrdiff_t>(next + n));
            std::sort(s.cards.begin(), s.cards.end());
            next += n;
            if (leader < 0 || s.cards.front() < seats[static_cast<size_t>(leader)].cards.front())
                leader = static_cast<int>(i);
        }
        if (this->inHand(m_nextLeader)) leader = m_nextLeader;
        return leader;
    }

    void beginTurn(int chair, bool newRound, std::vector<RoomFrame>& out) {
        auto& seats = room().m_seats;
        if (newRound) {
            m_lastPlay.clear();
            for (auto& s : seats) s.passed = false;
        }
        m_turn = chair;
        this->m_elapsed = 0;
        out.push_back(RoomPackets::turn(chair, options().turnSeconds, newRound));
        this->m_due = seats[static_cast<size_t>(chair)].bot ? options().botSeconds : options().turnSeconds;
    }

    // What a timed-out or bot chair does: the bot's choice (the client's time-out leads with
    // its lowest card and otherwise passes).
    void autoMove(std::vector<RoomFrame>& out) {
        auto& r = room();
        const int chair = m_turn;
        const auto& s = r.m_seats[static_cast<size_t>(chair)];
        std::vector<int> play;
        if (s.bot)
            play = Room::botPlay(s.cards, m_lastPlay);
        else if (m_lastPlay.empty())
            play = {*std::min_element(s.cards.begin(), s.cards.end())};
        if (play.empty())
            r.applyPass(chair, out);
        else
            r.applyPlay(chair, play, out);
    }

    // The state for a new connection of the same player during the hand; none outside one.
    std::vector<RoomFrame> restore() {
        if (room().m_phase != Room::Phase::Playing && room().m_phase != Room::Phase::Results) return {};
        this->m_connected = true;
        return {RoomPackets::tableRestore(room().snapshot())};
    }

    // The gold after the hand, the seats back to waiting (status Room::kAfterHand), then the
    // close or the next count-down.
    void endHand(std::vector<RoomFrame>& out) {
        auto& r = room();
        std::array<int64_t, kChairs> golds{};
        for (size_t i = 0; i < kChairs; ++i) {
            auto& s = r.m_seats[i];
            golds[i] = s.status != 0 ? s.player.gold : 0;
            if (s.status == 3) s.status = Room::kAfterHand;
            s.cards.clear();
            s.passed = false;
        }
        m_lastPlay.clear();
        out.push_back(RoomPackets::handOver(golds));
        r.handOver(out);
        r.m_phase = Room::Phase::Waiting;
        this->m_due = -1;
        if (this->closeAfterHand(out)) return;
        this->countDown(options().autoStartSeconds, RoomPackets::autoStart(options().autoStartSeconds), out);
    }

    static constexpr int kNotPlaying = 255;  // the turn or rank byte of no chair

    int m_nextLeader = -1;  // the last hand's winner
    int m_turn = -1;
    int m_lastPlayer = -1;
    std::vector<int> m_lastPlay;
    std::vector<std::pair<int, std::vector<int>>> m_handPlays;

private:
    bool myTurn() const { return room().playing() && m_turn == this->m_myChair; }

    // The client's play: its turn, a readable body of distinct cards it holds, then the rules.
    void clientPlay(const std::vector<char>& payload, std::vector<RoomFrame>& out) {
        auto& r = room();
        std::vector<int> ids;
        if (!myTurn())
            this->refuse(kPlay, "not the player's turn", out);
        else if (!RoomPackets::readPlay(payload, ids) || ids.size() > static_cast<size_t>(Room::kHandSize))
            this->refuse(kPlay, "malformed play", out);
        else if (!this->holdsEach(r.m_seats[static_cast<size_t>(this->m_myChair)].cards, ids))
            this->refuse(kPlay, "cards not in the hand", out);
        else
            r.judge(ids, out);
    }

    Room& room() { return static_cast<Room&>(*this); }
    const Room& room() const { return static_cast<const Room&>(*this); }
    const auto& options() const { return room().m_options; }
};

}  // namespace devserver
