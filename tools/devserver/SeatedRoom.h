#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "TimedRoom.h"

namespace devserver {

// What every seated dev table shares on top of its clock: the client in chair 0 and bots after
// it, the seeded random, reads of a chair that hold for any chair number, the refused request,
// and leaving (at once between hands, once the hand is over during one). `Room` holds m_seats,
// an array of seats with player, status (0 empty, 3 in the hand) and bot, and m_phase; it
// befriends this class and TimedRoom.
template <class Room>
class SeatedRoom : public TimedRoom<Room> {
public:
    int myChair() const { return m_myChair; }

    int64_t gold(int chair) const {
        const auto* s = seat(chair);
        return s ? s->player.gold : 0;
    }

    int playerCount() const {
        const auto& seats = room().m_seats;
        return static_cast<int>(
            std::count_if(seats.begin(), seats.end(), [](const auto& s) { return s.status != 0; }));
    }

    // Why the last refused request was refused; empty when none was.
    const std::string& lastRefusal() const { return m_refusal; }

protected:
    explicit SeatedRoom(uint32_t seed) : m_random(seed) {}

    // The client in chair 0, then `bots` bots (held to the chairs there are): user id 2000 + i,
    // `botName` + i, gold `botGold` + `goldStep` × i, avatar i. Returns how many sat down.
    int seatPlayers(const RoomPlayer& client, int bots, const std::string& botName, int64_t botGold,
                    int64_t goldStep) {
        auto& seats = room().m_seats;
        const int count = std::clamp(bots, 1, static_cast<int>(seats.size()) - 1);
        seats[0].player = client;
        seats[0].status = 1;
        for (int i = 1; i <= count; ++i) {
            auto& s = seats[static_cast<size_t>(i)];
            s.player = RoomPlayer{2000 + i, botName + std::to_string(i), "", botGold + goldStep * i, i};
            s.status = 1;
            s.bot = true;
        }
        return count;
    }

    // The chair's seat, or null for a chair the table does not have.
    const auto* seat(int chair) const {
        const auto& seats = room().m_seats;
        return chair >= 0 && chair < static_cast<int>(seats.size()) ? &seats[static_cast<size_t>(chair)]
                                                                    : nullptr;
    }

    bool inHand(int chair) const {
        const auto* s = seat(chair);
        return s && s->status == 3;
    }

    // For seats that hold card ids: the chair's cards, none for a chair the table does not have.
    const std::vector<int>& seatCards(int chair) const {
        static const std::vector<int> none;
        const auto* s = seat(chair);
        return s ? s->cards : none;
    }

    // Moves up to `amount` from one chair's gold to another's; returns what moved.
    int64_t transfer(int from, int to, int64_t amount) {
        auto& seats = room().m_seats;
        return seats[static_cast<size_t>(from)].player.pay(seats[static_cast<size_t>(to)].player, amount);
    }

    void refuse(int16_t command, const std::string& why, std::vector<RoomFrame>& out) {
        m_refusal = why;
        out.push_back(RoomPackets::refusal(command));
    }

    // The client's leave: confirmed and closed between hands, kept for the end of a hand.
    void leaveRoom(std::vector<RoomFrame>& out) {
        if (room().m_phase == Room::Phase::Waiting) {
            out.push_back(RoomPackets::leaveConfirmed());
            room().m_phase = Room::Phase::Closed;
            this->m_due = -1;
        } else {
            m_leaveAfterHand = true;
        }
    }

    // At the end of a hand: the table of a client that is gone or asked to leave closes (the
    // leave confirmed to a client still there). True when it closed.
    bool closeAfterHand(std::vector<RoomFrame>& out) {
        if (this->m_connected && !m_leaveAfterHand) return false;
        if (this->m_connected) out.push_back(RoomPackets::leaveConfirmed());
        room().m_phase = Room::Phase::Closed;
        this->m_due = -1;
        return true;
    }

    // The count-down to the next hand, when there is one: its frame and its timer.
    void countDown(int seconds, const RoomFrame& frame, std::vector<RoomFrame>& out) {
        if (seconds <= 0) return;
        out.push_back(frame);
        this->m_due = seconds;
    }

    // True when `ids` holds each of the 52 card ids once (a scripted deal).
    static bool wholeDeck(std::vector<int> ids) {
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::sort(ids.begin(), ids.end());
        return ids == deck;
    }

    // A deck to deal from: `stacked` when it is a whole deck, else the 52 ids shuffled by swaps.
    std::vector<int> swapShuffled(const std::vector<int>& stacked) {
        if (wholeDeck(stacked)) return stacked;
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[m_random() % (i + 1)]);
        return deck;
    }

    // Each of `ids` once, and each in `hand`.
    static bool holdsEach(const std::vector<int>& hand, const std::vector<int>& ids) {
        return std::all_of(ids.begin(), ids.end(), [&](int id) {
            return std::count(ids.begin(), ids.end(), id) == 1 &&
                   std::count(hand.begin(), hand.end(), id) == 1;
        });
    }

    std::mt19937 m_random;
    int m_myChair = 0;
    bool m_leaveAfterHand = false;
    std::string m_refusal;

private:
    Room& room() { return static_cast<Room&>(*this); }
    const Room& room() const { return static_cast<const Room&>(*this); }
};

}  // namespace devserver
