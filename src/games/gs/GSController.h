#pragma once

#include <cstdint>
#include <vector>

#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/st_DauDitRoomInfo.h"
#include "games/daudit/DauDitSeats.h"

class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class DauDitCmdRInfoTableReconnect;
class DauDitCmdRRequestViewInfo;
class DauDitCmdStartGame;
class GSGameView;

// The state of a GS table, a reduced DauDit table fed with the DauDit records: seats, banker,
// the hand's state and the player's own row.
class GSController : public DauDitSeats {
public:
    explicit GSController(GSGameView* view);
    GSGameView* getGSView() const;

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
    void onQuit();
};
