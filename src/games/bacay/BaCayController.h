#pragma once

#include <cstdint>
#include <vector>

#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/st_BaCayRoomInfo.h"
#include "games/table/SeatedController.h"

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
class BaCayController : public SeatedController<BaCayTable::kChairs, st_BaCayRoomInfo> {
public:
    // A player who left during the hand keeps the seat until it ends.
    static constexpr int LEFT_IN_HAND = 6;

    explicit BaCayController(BaCayGameView* view);

    BaCayGameView* getBaCayView() const;

    // Chairs dealt into this hand.
    int numPlaying() const;
    int64_t getGoldBetExtra(int level) const;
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
    bool m_ownBet = false;
    int64_t m_ownBetAmount = 0;
    bool m_invitationPending = false;
};
