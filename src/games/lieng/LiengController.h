#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/lieng/LiengCardLogic.h"
#include "games/lieng/LiengCommandIds.h"
#include "games/table/ChairSeatsController.h"
#include "games/table/st_PlayerFull.h"

class CmdReceiveNewUserJoin;
class LiengCmdRChangeTurn;
class LiengCmdREndCards;
class LiengCmdRInfoTableReconnect;
class LiengCmdRStartGame;
class LiengCmdRViewInfo;
class LiengCmdResultPoint;
class LiengGameView;

// The Lieng table's commands: keeps the six chairs' statuses and players, the owner and the hand
// state, turns each received command into calls on the view and sends the table's requests.
// Chairs from the server are checked before they index anything; lists by chair shorter than
// the table are read as far as they go.
class LiengController : public ChairSeatsController<LiengGameView, LiengTable::kChairs> {
public:
    // Table states.
    enum State { WAITING = 0, COUNT_DOWN = 1, BETTING = 2, RESULTS = 3, OVER = 4 };

    explicit LiengController(LiengGameView* view);

    LiengGameView* getLiengView() const;

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void infoTableReconnect(const LiengCmdRInfoTableReconnect& table);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateRoomOwner(int chair);
    void updateAutoStart(int seconds, int starterChair);
    void startGame(const LiengCmdRStartGame& start);
    void endGame();
    void requestSendCards();
    void playerAction(int chair, int type, int64_t amount);
    void sumary(const std::vector<int64_t>& money);
    void resultPoint(const LiengCmdResultPoint& result);
    void changeTurn(const LiengCmdRChangeTurn& turn);
    void notiEndCards(const LiengCmdREndCards& end);
    void receiveViewInfo(const LiengCmdRViewInfo& info);
    // A seat was emptied on the screen: a lone owner's hand is over.
    void onKickUserCompleted();

    void requestReqQuit();
    void requestStartGame();
    void requestViewInfo();
    void requestNotifyReconnted();
    // 3019: fold (1, 0), follow (2, 0), raise (3, stop 0 to 3), raise x20 (3, 4).
    void sendPlayerAction(int type, int value);

    bool isViewer() const;
    bool isPlaying() const;
    bool isOwner() const;
    using ChairSeatsController::getPlayerStatus;
    std::array<int, kChairs> getPlayerStatus() const { return m_statuses; }
    int getTableNumber() const { return m_tableNumber; }
    int getMyLastAction() const { return m_myLastAction; }
    st_PlayerFull* playerAt(int chair);

private:
    int m_myLastAction = 0;
};
