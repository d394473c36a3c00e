#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

// Seat keeping of a table with a fixed number of chairs and a banker: the own chair, every
// chair's status and record, the hand's state, the table's bet and number and the room info
// holding the banker's chair. Chairs from the server are bounded here before they index
// anything. `RoomInfo` needs a `bankerChair` field.
template <int Chairs, typename RoomInfo>
class SeatedController : public BaseController {
public:
    static constexpr int kChairs = Chairs;
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5 };
    enum State { WAITING = 0, AUTO_START = 1, RUNNING = 2, RESTORED = 3, HAND_OVER = 4 };

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const {
        return static_cast<int>(
            std::count_if(m_statuses.begin(), m_statuses.end(), [](int s) { return s != EMPTY; }));
    }
    bool isViewer() const { return getStatus(m_myChair) == VIEWER; }
    bool isPlaying() const { return !isViewer() && (m_state == RUNNING || m_state == RESTORED); }
    bool isDealer() const { return m_roomInfo.bankerChair == m_myChair; }
    int getGameState() const { return m_state; }
    std::vector<int> getPlayerStatus() const { return {m_statuses.begin(), m_statuses.end()}; }
    int getStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : EMPTY;
    }
    int getMyChair() const { return m_myChair; }
    int getBankerChair() const { return m_roomInfo.bankerChair; }
    const RoomInfo& getRoomInfo() const { return m_roomInfo; }
    int64_t getTableBet() const { return m_tableBet; }
    int getTableNumber() const { return m_tableNumber; }
    // The chair's record; null for a chair outside the table.
    st_PlayerFull* getPlayer(int chair) {
        return validChair(chair) ? &m_players[static_cast<size_t>(chair)] : nullptr;
    }

protected:
    using BaseController::BaseController;

    // The seats of a join or a reconnection; an own chair outside the table is chair 0.
    void takeSeats(int myChair, int64_t tableBet, int tableNumber, const std::vector<int>& statuses,
                   const std::vector<st_PlayerFull>& players) {
        m_myChair = validChair(myChair) ? myChair : 0;
        m_tableBet = tableBet;
        m_tableNumber = tableNumber;
        setStatuses(statuses);
        setPlayers(players);
    }
    // Missing chairs are empty.
    void setStatuses(const std::vector<int>& statuses) {
        for (size_t i = 0; i < m_statuses.size(); ++i)
            m_statuses[i] = i < statuses.size() ? statuses[i] : EMPTY;
    }
    void setPlayers(const std::vector<st_PlayerFull>& players) {
        for (int chair = 0; chair < kChairs; ++chair) {
            st_PlayerFull record;
            if (chair < static_cast<int>(players.size())) record = players[static_cast<size_t>(chair)];
            record.chair = chair;
            record.avatarIdCopy = record.avatarId;
            m_players[static_cast<size_t>(chair)] = record;
        }
    }
    // Puts every taken chair with a record on the view, marking the viewers.
    template <typename View>
    void seatEveryone(View* view) {
        for (int chair = 0; chair < kChairs; ++chair) {
            st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
            if (m_statuses[static_cast<size_t>(chair)] == EMPTY || record.isEmpty()) continue;
            view->addPlayer(&record);
            if (m_statuses[static_cast<size_t>(chair)] == VIEWER) view->setUserView(chair);
        }
    }
    // The state a join leaves the table in: waiting alone, watching a hand (HAND_OVER until the
    // view info comes) or counting down.
    int stateOnJoin() const {
        if (numPlayerSit() < 2) return WAITING;
        return isViewer() ? HAND_OVER : AUTO_START;
    }
    // Keeps the record of a player who sat down with the given status; null for a chair outside
    // the table.
    st_PlayerFull* seatNewcomer(const st_PlayerFull& player, int status) {
        const int chair = player.chair;
        if (!validChair(chair)) return nullptr;
        st_PlayerFull& record = m_players[static_cast<size_t>(chair)];
        record = player;
        record.avatarIdCopy = player.avatarId;
        record.chair = chair;
        m_statuses[static_cast<size_t>(chair)] = status;
        return &record;
    }
    // The chairs dealt into a hand.
    void markPlaying(const std::vector<bool>& playing) {
        for (int chair = 0; chair < kChairs && chair < static_cast<int>(playing.size()); ++chair)
            if (playing[static_cast<size_t>(chair)]) m_statuses[static_cast<size_t>(chair)] = PLAYING;
    }
    // A count-down starts only between hands with two seated; true when it did.
    template <typename View>
    bool beginAutoStart(View* view) {
        if (!view || isPlaying() || numPlayerSit() < 2) return false;
        m_state = AUTO_START;
        view->resetTableStt();
        return true;
    }
    // After a seat was removed: alone between hands the table waits again.
    template <typename View>
    void settleAfterLeave(View* view) {
        if (numPlayerSit() <= 1 && !isPlaying()) m_state = WAITING;
        if (!view) return;
        if (isDealer()) view->updateBtnStart();
        if (!isPlaying()) view->showStt(m_state);
    }

    int m_myChair = 0;
    int64_t m_tableBet = 0;
    int m_tableNumber = 0;
    RoomInfo m_roomInfo;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = WAITING;
};
