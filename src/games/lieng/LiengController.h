#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/lieng/LiengCardLogic.h"
#include "games/lieng/LiengCommandIds.h"
#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class CmdReceiveJoinRoomSuccess;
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
class LiengController : public BaseController {
public:
    static constexpr int kChairs = LiengTable::kChairs;
    // Seat statuses as the server sends them.
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5, LEFT_IN_HAND = 6 };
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

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    bool isViewer() const;
    bool isPlaying() const;
    bool isOwner() const;
    int numPlayerSit() const;
    int numPlaying() const;
    std::array<int, kChairs> getPlayerStatus() const { return m_statuses; }
    int getPlayerStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : 0;
    }
    int getGameState() const { return m_state; }
    int getMyChair() const { return m_myChair; }
    int getOwnerChair() const { return m_ownerChair; }
    int64_t getBet() const { return m_bet; }
    int getTableNumber() const { return m_tableNumber; }
    bool isWatching() const { return m_watching; }
    int getMyLastAction() const { return m_myLastAction; }
    const st_PlayerFull& getPlayer(int chair) const;
    st_PlayerFull* playerAt(int chair);

private:
    void setSeats(const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players);
    // Shows every taken chair; the owner is found by user id, or by chair when `ownerUserId` is
    // null.
    void seatPlayers(const int32_t* ownerUserId);

    int m_myChair = -1;
    int m_roomByte = 0;
    int64_t m_bet = 0;
    int m_ownerChair = -1;
    int32_t m_ownerUserId = -1;
    int m_tableNumber = 0;
    int m_roomByte2 = 0;
    int32_t m_roomInt = 0;
    bool m_watching = false;
    int m_myLastAction = 0;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = WAITING;
};
