#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"
#include "games/xocdia/st_XocDiaRoomInfo.h"

class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class XocDiaCmdRInfoTableReconnect;
class XocDiaCmdRRequestViewInfo;
class XocDiaControllerView;
class XocDiaNotifyGameResult;
class XocDiaReceiveBet;
class XocDiaReceiveGameStart;
class XocDiaReceiveReBet;
class XocDiaReceiveTraLaiTienTaiCua;

// The state of one seated xoc dia table: nine chairs, the banker and the round. It derives from
// the frame's controller only so that the frame frees it through its one path; chat and
// emoticons are its own.
class XocDiaController : public BaseController {
public:
    static constexpr int kBankerNone = 127;

    enum Status { kEmpty = 0, kSeated = 1, kPlaying = 3, kWatching = 5 };
    enum State { kWaiting = 0, kAutoStart = 1, kRunning = 2, kRunningNotIn = 3, kOver = 4 };

    explicit XocDiaController(XocDiaControllerView* view);

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& p);
    void infoTableReconnect(const XocDiaCmdRInfoTableReconnect& p);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& p, int chair);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateAutoStart(int32_t seconds);
    void startGame(const XocDiaReceiveGameStart& p);
    void notiGameEnd();
    void receiveViewInfo(const XocDiaCmdRRequestViewInfo& p);
    void receiveMessage(int chair, const std::string& text);
    void receiveEmotion(int chair, int emoticon);
    void notiRegisterSuccess();
    void notiUnregisterSuccess();
    void notiRegisterFail(int code);
    void notiBetFail(int code);
    void notiPlayerBet(const XocDiaReceiveBet& p);
    void notiPlayerReBet(const XocDiaReceiveReBet& p);
    void notiBanCaiStart(int32_t seconds);
    void notiBanCua(int door);
    void notiCaiCan();
    void notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& p);
    void notiGameResult(const XocDiaNotifyGameResult& p);
    void setHistory(const std::vector<int>& road);
    void setRoomInfo(const st_XocDiaRoomInfo& info);
    void updatePlayerData(int chair, int64_t gold);
    // After a seat went: an emptied table waits again.
    void onKickUserCompleted();

    // The quit button and the back key: leaves at once outside a round, else toggles leaving
    // after it. True when 3008 went out.
    bool onQuitPressed();

    void sendBet(int door, int chipIndex);
    void sendReBet();
    void sendBanCua(int door);
    void sendCaiCan();
    void sendRegisterHost();
    void sendUnregisterHost();
    void requestReqQuit();
    void requestStartGame();
    void requestViewInfo();
    void betStart(int32_t seconds);

    static bool validChair(int chair);
    int numPlayerSit() const;
    int numPlaying() const;
    bool isViewer() const;
    bool isPlaying() const;
    bool isDealer() const;
    bool isHost() const;
    int getGameState() const { return m_state; }
    std::vector<int> getPlayerStatus() const { return m_status; }
    int getMyChair() const { return m_myChair; }
    // (chair - own chair + 9) mod 9; the own seat is 0.
    int seatPosition(int chair) const;
    const st_XocDiaRoomInfo& getRoomInfo() const { return m_room; }
    const st_PlayerFull* getPlayer(int chair) const;
    bool leavesAfterRound() const { return m_leaveAfterRound; }

    // The refusal tip of 3303 (`register`) or 3315; "" when none shows.
    static std::string refusalText(bool registerRefusal, int code, int32_t bankerGold);

private:
    void fillSeats(const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players);
    void seatPlayers();

    XocDiaControllerView* view() const;

    XocDiaControllerView* m_view;
    bool m_viewIsTable;
    int m_myChair = 0;
    int64_t m_roomBet = 0;
    int32_t m_tableNumber = 0;
    int m_state = kWaiting;
    bool m_viewerJoin = false;
    bool m_restoring = false;
    bool m_leaveAfterRound = false;
    st_XocDiaRoomInfo m_room;
    std::vector<int> m_status;
    std::vector<st_PlayerFull> m_players;
};
