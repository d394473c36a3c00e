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
class DauDitGameView;
class DauDitNotifyGameResult;
class DauDitReceivePlayerShowNum;

// The state of one DauDit table: seats, banker and the hand's state. It mirrors the server's
// commands onto the view and sends the player's requests. Chairs from the server are bounded to
// the seven chairs before they index anything.
class DauDitController : public DauDitSeats {
public:
    explicit DauDitController(DauDitGameView* view);

    DauDitGameView* getDauDitView() const;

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
    void requestStartGame();
    // Quit button and back key.
    void onQuit();
};
