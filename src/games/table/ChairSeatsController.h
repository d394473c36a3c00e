#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "games/table/st_PlayerFull.h"

// What the Lieng and Mau Binh controllers keep alike: the chairs' statuses and players, the
// room's values from a join, the owner and the table state, and how the taken chairs are shown
// on a `View`. A chair outside the table indexes nothing.
template <class View, int Chairs>
class ChairSeatsController : public BaseController {
public:
    static constexpr int kChairs = Chairs;
    // Seat statuses as the server sends them.
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5, LEFT_IN_HAND = 6 };

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const {
        int n = 0;
        for (int s : m_statuses) n += s != EMPTY;
        return n;
    }
    int numPlaying() const {
        int n = 0;
        for (int s : m_statuses) n += s == PLAYING;
        return n;
    }
    int getPlayerStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : 0;
    }
    int getGameState() const { return m_state; }
    int getMyChair() const { return m_myChair; }
    int getOwnerChair() const { return m_ownerChair; }
    int64_t getBet() const { return m_bet; }
    bool isWatching() const { return m_watching; }
    const st_PlayerFull& getPlayer(int chair) const {
        static const st_PlayerFull none;
        return validChair(chair) ? m_players[static_cast<size_t>(chair)] : none;
    }

protected:
    // `noChair` is the own and the owner's chair until a join names them.
    ChairSeatsController(View* view, int noChair)
        : BaseController(view), m_myChair(noChair), m_ownerChair(noChair) {}

    View* seatsView() const { return static_cast<View*>(getView()); }

    // Copies the by-chair statuses and players; missing entries are empty chairs.
    void takeSeats(const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players) {
        for (int chair = 0; chair < kChairs; ++chair) {
            const size_t c = static_cast<size_t>(chair);
            m_statuses[c] = c < statuses.size() ? statuses[c] : EMPTY;
            m_players[c] = c < players.size() ? players[c] : st_PlayerFull();
            m_players[c].chair = chair;
        }
    }
    // The room's values of a join (all but the own chair) and its seats.
    void takeJoin(const CmdReceiveJoinRoomSuccess& join) {
        m_roomByte = join.roomByte;
        m_bet = join.roomBet;
        m_ownerChair = join.ownerChair;
        m_tableNumber = join.tableIndex;
        m_roomByte2 = join.roomByte2;
        m_roomInt = join.roomInt;
        m_ownerUserId = join.ownerUserId;
        takeSeats(join.statuses, join.players);
    }
    // Adds every seated player to the view and marks the owner, found by user id or else by
    // chair, and the viewers. A record whose id reads as nobody is shown only when
    // `showEmptyIds`, as long as it is not -1.
    void showSeats(bool ownerByUserId, bool showEmptyIds) {
        View* view = seatsView();
        for (int chair = 0; chair < kChairs; ++chair) {
            const size_t c = static_cast<size_t>(chair);
            if (m_statuses[c] == EMPTY) continue;
            const st_PlayerFull& player = m_players[c];
            if (player.userId != -1 && (showEmptyIds || !player.isEmpty())) {
                view->addPlayer(player);
                const bool owner = ownerByUserId ? player.userId == m_ownerUserId : chair == m_ownerChair;
                if (owner) {
                    m_ownerChair = chair;
                    view->setOwnerChair(chair);
                }
            }
            if (m_statuses[c] == VIEWER) view->setUserView(chair);
        }
    }
    // The chair's player becomes the owner; false for a chair outside the table.
    bool takeOwner(View* view, int chair) {
        if (!validChair(chair)) return false;
        m_ownerChair = chair;
        m_ownerUserId = m_players[static_cast<size_t>(chair)].userId;
        view->setOwnerChair(chair);
        return true;
    }

    int m_myChair;
    int m_roomByte = 0;
    int64_t m_bet = 0;
    int m_ownerChair;
    int32_t m_ownerUserId = -1;
    int32_t m_tableNumber = 0;
    int m_roomByte2 = 0;
    int32_t m_roomInt = 0;
    bool m_watching = false;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = 0;
};
