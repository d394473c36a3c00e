#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "TimedRoom.h"
#include "com/security/network/MessageBuffer.h"

namespace devserver {

// What every seated dev table shares on top of its clock: the client in chair 0 and bots after
// it, the seeded random, reads of a chair that hold for any chair number, the refused request,
// leaving (at once between hands, once the hand is over during one) and the timers' turns.
// `Room` holds m_seats, an array of seats with player, status (0 empty, 3 in the hand) and bot,
// m_options with bet, tableIndex and client, and m_phase; it has startHand(out), endHand(out)
// and timedOut(out) for what falls due during a hand, and befriends this class and TimedRoom.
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

    // The event due now: the auto-start between hands, the end of the pause after the results,
    // or the room's own during a hand.
    void fire(std::vector<RoomFrame>& out) {
        Room& r = room();
        this->m_due = -1;
        switch (r.m_phase) {
            case Room::Phase::Waiting:
                r.startHand(out);
                break;
            case Room::Phase::Results:
                r.endHand(out);
                break;
            case Room::Phase::Closed:
                break;
            default:
                r.timedOut(out);
                break;
        }
    }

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

    // The chairs' statuses of the join and restore packets: a short count, then a byte each.
    void putStatuses(MessageBuffer& b) const {
        const auto& seats = room().m_seats;
        b.putShort(static_cast<int>(seats.size()));
        for (const auto& s : seats) b.putByte(s.status);
    }

    // The chairs' players of the join and restore packets: a short count, then a record each.
    void putPlayers(MessageBuffer& b) const {
        const auto& seats = room().m_seats;
        b.putShort(static_cast<int>(seats.size()));
        for (const auto& s : seats) RoomPackets::putPlayer(b, s.player, s.status != 0);
    }

    // The table's part of a restore (3900): byte `lead`, the bet, the table's number, byte
    // `state`, then the owner's chair and the client's, each after a zero byte.
    void putTableState(MessageBuffer& b, int lead, int state) const {
        const auto& options = room().m_options;
        b.putByte(lead);
        b.putLong(options.bet);
        b.putInt(options.tableIndex);
        b.putByte(state);
        b.putByte(0);
        b.putByte(m_myChair);  // the owner
        b.putByte(0);
        b.putByte(m_myChair);
    }

    // The join and restore fields every table fills alike: the client's chair, which owns the
    // table, the bet and the table's number. The chairs are left to the table.
    TableSnapshot tableHead() const {
        const auto& options = room().m_options;
        TableSnapshot t;
        t.myChair = m_myChair;
        t.bet = options.bet;
        t.ownerChair = m_myChair;
        t.ownerUserId = options.client.userId;
        t.tableIndex = options.tableIndex;
        return t;
    }

    // The join success with the head fields of `t` and this table's chairs.
    RoomFrame seatedJoin(const TableSnapshot& t) const {
        return RoomPackets::joinSuccess(t, [this](MessageBuffer& b) {
            putStatuses(b);
            putPlayers(b);
        });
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
