#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class BinhGameView;
class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class MBCmdRCompareChi;
class MBCmdREndCards;
class MBCmdRInfoTableReconnect;
class MBCmdRStartGame;
class MBCmdRSoBai;
class MBCmdRSummary;
class MBCmdRViewInfo;
class MBCmdRXapBai;

// The open Mau Binh table: keeps the seats, the players, the owner and the hand's state, hands
// what is to be shown to the view and writes the table's requests. The server deals, compares
// and pays; this only follows. A chair outside 0 to 3 changes nothing.
class BinhController : public BaseController {
public:
    static constexpr int kChairs = 4;
    // Seat status codes.
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5, LEFT_IN_HAND = 6 };
    // Table states.
    enum State { WAITING = 0, AUTO_START = 1, ARRANGING = 2, ARRANGED = 3, OVER = 4 };

    explicit BinhController(BinhGameView* view);

    BinhGameView* getBinhView() const;

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void infoTableReconnect(const MBCmdRInfoTableReconnect& table);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateRoomOwner(int chair);
    void updateAutoStart(int seconds);
    void startGame(const MBCmdRStartGame& start);
    void endGame();
    void ready(int chair);
    void unready(int chair);
    void requestSendCards();
    void compareChi(const MBCmdRCompareChi& compare);
    void xapbai(const MBCmdRXapBai& scoop);
    void sumary(const MBCmdRSummary& summary);
    void sobai(const MBCmdRSoBai& reveal);
    void showChiIndex(int chi);
    void notiEndCards(const MBCmdREndCards& hand);
    void receiveViewInfo(const MBCmdRViewInfo& info);
    // A seat has been cleared from the view.
    void onKickUserCompleted();

    void requestReqQuit();
    void requestStartGame();
    void requestViewInfo();
    void requestNotifyReconnted();
    // True: the arrangement in slot order (3016); false: take it back (3017).
    void requestReady(bool ready);

    bool isPlaying() const { return m_state == ARRANGING || m_state == ARRANGED; }
    bool isOwner() const { return m_myChair == m_ownerChair; }
    bool isWatching() const { return m_watching; }
    int numPlayerSit() const;
    int numPlaying() const;
    std::vector<int> getPlayerStatus() const { return {m_statuses.begin(), m_statuses.end()}; }
    int getPlayerStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : 0;
    }
    int getGameState() const { return m_state; }
    int getMyChair() const { return m_myChair; }
    int getOwnerChair() const { return m_ownerChair; }
    int64_t getBet() const { return m_bet; }
    const st_PlayerFull& getPlayer(int chair) const;
    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }

private:
    // Copies the by-chair statuses and players; missing entries are empty chairs.
    void takeSeats(const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players);
    // Adds every seated player to the view, marks the owner and the viewers.
    void showSeats(bool ownerByUserId);

    int m_myChair = 0;
    int m_roomByte = 0;
    int64_t m_bet = 0;
    int m_ownerChair = 0;
    int32_t m_ownerUserId = -1;
    int32_t m_tableNumber = 0;
    int m_roomByte2 = 0;
    int32_t m_roomInt = 0;
    bool m_watching = false;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = WAITING;
};
