#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class CmdReceivePokerChangeTurn;
class CmdReceivePokerCommunityCards;
class CmdReceivePokerGetMoneyFromWallet;
class CmdReceivePokerPlayerAction;
class CmdReceivePokerPlayerConfirmAction;
class CmdReceivePokerPotInfo;
class CmdReceivePokerRequestViewInfo;
class CmdReceivePokerStartGame;
class CmdReceivePokerSuggestGetMoneyFromWallet;
class CmdReceivePokerSummary;
class CmdReceivePokerTableReconnect;
class CmdReceivePokerUpdateAutoStart;
class PockerView;

// The model of one Poker table: the five chairs, their statuses and players, the table's state,
// the receiver's and the owner's chairs and the table bet. Each received command updates it and
// tells the view; it writes the table's own requests. Chairs from the server are checked before
// they index anything.
class PokerController : public BaseController {
public:
    static constexpr int kChairs = 5;
    enum State {
        STATE_WAITING = 0,
        STATE_AUTO_START = 1,
        STATE_PLAYING = 2,
        STATE_RESTORED = 3,
        STATE_OVER = 4
    };
    enum Status { STATUS_EMPTY = 0, STATUS_SEATED = 1, STATUS_PLAYING = 3, STATUS_VIEWER = 5 };

    explicit PokerController(PockerView* view);

    // The view, or null once it is gone.
    PockerView* getPokerView() const;

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
    void infoTableReconnect(const CmdReceivePokerTableReconnect& table);
    void userExitRoom(int chair);
    void kickRoom(int chair, int reason);
    void updateAutoStart(const CmdReceivePokerUpdateAutoStart& autoStart);
    void startGame(const CmdReceivePokerStartGame& start);
    void playerAction(const CmdReceivePokerPlayerAction& action);
    void sumary(const CmdReceivePokerSummary& summary);
    void changeTurn(const CmdReceivePokerChangeTurn& turn);
    void confirmPlayerAction(const CmdReceivePokerPlayerConfirmAction& confirm);
    void communityCards(const CmdReceivePokerCommunityCards& cards);
    void suggestGetMoneyFromWallet(const CmdReceivePokerSuggestGetMoneyFromWallet& offer);
    void getMoneyFromWallet(const CmdReceivePokerGetMoneyFromWallet& bought);
    void pokerPotInfo(const CmdReceivePokerPotInfo& pot);
    void suggestButtonGetMoney(const CmdReceivePokerSuggestGetMoneyFromWallet& offer);
    void receiveViewInfo(const CmdReceivePokerRequestViewInfo& info);
    // The view's check after a player left: an owner alone at a running table waits again.
    void onKickUserCompleted();

    void requestReqQuit();
    void requestViewInfo();
    void requestNotifyReconnted();
    void sendPokerPlayerAction(int tag, int64_t money);
    void sendBet(int) {}
    void hideChatButton(bool hide);

    int getGameState() const { return m_state; }
    void setGameState(int state) { m_state = state; }
    std::vector<int> getPlayerStatus() const { return {m_status.begin(), m_status.end()}; }
    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }
    int numPlayerSit() const;
    bool isOwner() const { return m_myChair == m_ownerChair; }
    bool isViewer() const;
    bool isPlaying() const;
    // Whether quitting waits for the end of the hand: only while a hand runs.
    bool canReqQuit() const;
    int getMyChair() const { return m_myChair; }
    int getOwnerChair() const { return m_ownerChair; }
    int64_t getTableBet() const { return m_tableBet; }
    int getStatus(int chair) const { return validChair(chair) ? m_status[static_cast<size_t>(chair)] : 0; }
    const st_PlayerFull& getPlayer(int chair) const;
    // The index of a bet value in the lobby's bet list, -1 when it is not listed.
    static int getRomBetIdx(int64_t bet);

private:
    void takeTable(int myChair, int ownerChair, int64_t bet, int tableNumber,
                   const std::vector<int>& statuses, const std::vector<st_PlayerFull>& players);

    std::array<int, kChairs> m_status{};
    std::array<st_PlayerFull, kChairs> m_players;
    int m_myChair = 0;
    int m_ownerChair = 0;
    int64_t m_tableBet = 0;
    int m_state = STATE_WAITING;
};
