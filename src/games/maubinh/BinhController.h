#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/table/ChairSeatsController.h"
#include "games/table/st_PlayerFull.h"

class BinhGameView;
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
class BinhController : public ChairSeatsController<BinhGameView, 4> {
public:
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
    using ChairSeatsController::getPlayerStatus;
    std::vector<int> getPlayerStatus() const { return {m_statuses.begin(), m_statuses.end()}; }
};
