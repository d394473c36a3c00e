#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/bacay/st_BaCayRoomInfo.h"
#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class BaCayCmdRInfoTableReconnect;
class BaCayCmdRRequestViewInfo;
class BaCayCmdRStartGame;
class BaCayGameView;
class BaCayNotifyGameResult;
class BaCayReceiveBetExtraResult;
class BaCayReceiveThiChuongResult;
class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;

// The state of one Ba Cay table: seats, banker, the room's money settings, the hand's state and
// the player's own per-hand flags. It follows the server's commands, drives the view and sends
// the player's actions after checking them against the table's money rules. Chairs from the
// server are bounded to the six chairs before they index anything.
class BaCayController : public BaseController {
public:
    static constexpr int kChairs = 6;
    enum Status { EMPTY = 0, SEATED = 1, PLAYING = 3, VIEWER = 5, LEFT_IN_HAND = 6 };
    enum State { WAITING = 0, AUTO_START = 1, RUNNING = 2, RESTORED = 3, HAND_OVER = 4 };

    explicit BaCayController(BaCayGameView* view);

    BaCayGameView* getBaCayView() const;

    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const;
    // Chairs dealt into this hand.
    int numPlaying() const;
    bool isViewer() const;
    bool isPlaying() const;
    bool isDealer() const;
    int getGameState() const { return m_state; }
    std::vector<int> getPlayerStatus() const { return {m_statuses.begin(), m_statuses.end()}; }
    int getStatus(int chair) const {
        return validChair(chair) ? m_statuses[static_cast<size_t>(chair)] : EMPTY;
    }
    int64_t getGoldBetExtra(int level) const;
    int getMyChair() const { return m_myChair; }
    int64_t getTableBet() const { return m_tableBet; }
    int getTableNumber() const { return m_tableNumber; }
    const st_BaCayRoomInfo& getRoomInfo() const { return m_roomInfo; }
    // The chair's record; null for a chair outside the table.
    st_PlayerFull* getPlayer(int chair);
    int64_t getOwnGold() const;
    bool isOwnBetPlaced() const { return m_ownBet; }
    int64_t getOwnBetAmount() const { return m_ownBetAmount; }
    bool isInvitationPending() const { return m_invitationPending; }

    // Received commands.
    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void infoTableReconnect(const BaCayCmdRInfoTableReconnect& table);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateAutoStart(int seconds);
    void startGame(const BaCayCmdRStartGame& start);
    void betStart(int seconds);
    void notiPlayerBet(int chair, int64_t bet);
    void notiPlayerJoinChicken(int chair, int64_t pot);
    void notiInviteBetExtra(int chair, int level);
    void notiResponeBetExtra(int chair, int level, bool accepted);
    void receiveCard(const std::vector<int>& cards, int seconds);
    void notiPlayerShowCard(int chair, const std::vector<int>& cards);
    void updatePlayerData(int chair, int64_t gold);
    void notiBetExtraResult(const BaCayReceiveBetExtraResult& result);
    void setRoomInfo(const st_BaCayRoomInfo& info);
    void thiChuong(const BaCayReceiveThiChuongResult& contest);
    void changeDealer(int chair);
    void notiGameResult(const BaCayNotifyGameResult& result);
    void notiBetError(int code);
    void notiGameEnd();
    void receiveViewInfo(const BaCayCmdRRequestViewInfo& info);
    // After a seat was removed.
    void onKickUserCompleted();

    // The player's actions, checked first where the table's rules say so. False: refused, the
    // "t_m2" tip shows over the own seat and nothing is sent.
    bool tryJoinChicken();
    bool canOpenSideBet() const;

    // Senders.
    void requestReqQuit();
    void requestStartGame();
    void requestViewInfo();
    void sendInviteBetExtra(int chair, int level);
    void sendShowMyCard();
    void sendJoinChicken();
    void sendBet(int64_t amount);
    void sendResponseInviteBetExtra(int chair, bool accept);
    // Quit button and back key.
    void onQuit();

private:
    void setStatuses(const std::vector<int>& statuses);
    void setPlayers(const std::vector<st_PlayerFull>& players);
    void seatEveryone();

    int m_myChair = 0;
    int64_t m_tableBet = 0;
    int m_tableNumber = 0;
    st_BaCayRoomInfo m_roomInfo;
    std::array<int, kChairs> m_statuses{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_state = WAITING;
    bool m_ownBet = false;
    int64_t m_ownBetAmount = 0;
    bool m_invitationPending = false;
};
