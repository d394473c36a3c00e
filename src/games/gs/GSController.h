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
class GSGameView;

// The state of a GS table, a reduced DauDit table fed with the DauDit records: seats, banker,
// the hand's state and the player's own row.
class GSController : public BaseController {
public:
    static constexpr int kChairs = DauDitTable::kChairs;
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5 };
    enum State { WAITING = 0, AUTO_START = 1, RUNNING = 2, RESTORED = 3, HAND_OVER = 4 };

    explicit GSController(GSGameView* view);
    GSGameView* getGSView() const;

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const;
    bool isViewer() const;
    bool isPlaying() const;
    bool isDealer() const;
    int getGameState() const { return m_state; }
    int getStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : EMPTY;
    }
    int getMyChair() const { return m_myChair; }
    int getBankerChair() const { return m_roomInfo.bankerChair; }

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void infoTableReconnect(const DauDitCmdRInfoTableReconnect& table);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void updateAutoStart(int seconds);
    void startGame(const DauDitCmdStartGame& start);
    void receiveNumber(const std::vector<int>& row, int unused);
    void notiGameEnd();
    void setRoomInfo(const st_DauDitRoomInfo& info);
    // Commands the GS table shows nothing of.
    void receiveViewInfo(const DauDitCmdRRequestViewInfo&) {}
    void kickRoom(int, int) {}
    void userExitRoom(int) {}
    void notiPlayerShowNum() {}
    void notiPlayerClickBtnShowNum() {}
    void updatePlayerData(int, int64_t) {}
    void notiGameResult() {}
    void changeDealer(int) {}
    void ChoiceBong(int) {}

    void requestStart();
    void requestReqQuit();
    void requestViewInfo();
    void sendShowMyNumber();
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
