#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/st_DauDitRoomInfo.h"
#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class DauDitCmdRInfoTableReconnect;
class DauDitCmdRRequestViewInfo;
class DauDitCmdStartGame;
class DauDitGameView;
class DauDitNotifyGameResult;
class DauDitReceivePlayerShowNum;

// The state of one DauDit table: seats, banker and the hand's state. It mirrors the server's
// commands onto the view and sends the player's requests. Chairs from the server are bounded to
// the seven chairs before they index anything.
class DauDitController : public BaseController {
public:
    static constexpr int kChairs = DauDitTable::kChairs;
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5 };
    enum State { WAITING = 0, AUTO_START = 1, RUNNING = 2, RESTORED = 3, HAND_OVER = 4 };

    explicit DauDitController(DauDitGameView* view);

    DauDitGameView* getDauDitView() const;

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const;
    bool isViewer() const;
    bool isPlaying() const;
    bool isDealer() const;
    int getGameState() const { return m_state; }
    std::vector<int> getPlayerStatus() const { return {m_statuses.begin(), m_statuses.end()}; }
    int getStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : EMPTY;
    }
    int getMyChair() const { return m_myChair; }
    int getBankerChair() const { return m_roomInfo.bankerChair; }
    const st_DauDitRoomInfo& getRoomInfo() const { return m_roomInfo; }
    int64_t getTableBet() const { return m_tableBet; }
    int getTableNumber() const { return m_tableNumber; }
    // The chair's record; null for a chair outside the table.
    st_PlayerFull* getPlayer(int chair);

    // Received commands.
    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void infoTableReconnect(const DauDitCmdRInfoTableReconnect& table);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateAutoStart(int seconds);
    void startGame(const DauDitCmdStartGame& start);
    void receiveTimeChoiceBong(int seconds);
    void ChoiceBong(int option);
    void receiveNumber(const std::vector<int>& numbers);
    void notiPlayerClickBtnShowNum(const std::vector<int>& chairs, const std::vector<std::vector<int>>& rows);
    void notiPlayerShowNum(const DauDitReceivePlayerShowNum& show);
    void notiGameResult(const DauDitNotifyGameResult& result);
    void notiGameEnd();
    void receiveViewInfo(const DauDitCmdRRequestViewInfo& info);
    void updatePlayerData(int chair, int64_t gold);
    void setRoomInfo(const st_DauDitRoomInfo& info);
    void changeDealer(int chair) { (void)chair; }
    // After a seat was removed.
    void onKickUserCompleted();

    // Senders.
    void requestReqQuit();
    void requestStartGame();
    void requestViewInfo();
    void sendShowMyNumber();
    // Quit button and back key.
    void onQuit();

private:
    void setStatuses(const std::vector<int>& statuses);
    void setPlayers(const std::vector<st_PlayerFull>& players);
    void seatEveryone();

    int m_myChair = 0;
    int64_t m_tableBet = 0;
    int m_tableNumber = 0;
    int m_roomByteA = 0;
    int m_roomByteB = 0;
    int32_t m_ownerId = 0;
    int32_t m_roomInt = 0;
    st_DauDitRoomInfo m_roomInfo;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = WAITING;
};
