#pragma once

#include <array>
#include <vector>

#include "games/table/BaseController.h"
#include "games/table/st_PlayerFull.h"

class CmdReceiveJoinRoomSuccess;
class CmdReceiveNewUserJoin;
class SheddingReconnect;
class TLMNCmdRChangeTurn;
class TLMNCmdRChopMoney;
class TLMNCmdREndCard;
class TLMNCmdRGameResult;
class TLMNCmdRGameStart;
class TLMNCmdRReconnect;
class TLMNCmdRUpdateMatch;
class TLMNCmdRViewInfo;
class TLMNView;

// The Tien Len table's commands: keeps the four player records and turns each received command
// into calls on the view, and writes the commands the table sends. Chairs and per-chair lists
// from the server are bounded to the four chairs before they index anything.
class TLMNController : public BaseController {
public:
    static constexpr int kChairs = 4;
    static constexpr int kHandSize = 13;

    explicit TLMNController(TLMNView* view);

    // The view, or null once it is gone.
    TLMNView* getTLMNView() const;
    const st_PlayerFull& getPlayer(int chair) const;
    int getRoomByte() const { return m_roomByte; }

    void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
    void updateMatch(const TLMNCmdRUpdateMatch& update);
    void notifyViewInfo(const TLMNCmdRViewInfo& info);
    void tableInfoReconnect(const TLMNCmdRReconnect& table);
    void newUserJoin(const CmdReceiveNewUserJoin& join);
    void playerLeft(int chair);
    void kicked(int chair, int reason);
    void newOwner(int chair);
    void autoStart(int seconds);
    void gameStart(const TLMNCmdRGameStart& start);
    void gameEnd();
    // The results, then the keep-connect answer the server waits for.
    void gameResult(const TLMNCmdRGameResult& result);
    void changeTurn(const TLMNCmdRChangeTurn& turn);
    void suddenWin(int chair, int kind);
    void myCards(const std::vector<int>& ids);
    void playCard(const std::vector<int>& ids, int chair);
    void passTurn(int chair);
    void passTurnInfo(const std::vector<bool>& flags);
    // Chair B's change first, then chair A's.
    void chopMoney(const TLMNCmdRChopMoney& chop);
    void endCard(const TLMNCmdREndCard& end);
    void determinePlayer();

    void ready();
    void sendPlayCard(const std::vector<int>& ids);
    void sendPassTurn();
    void sendDeterminePlayer();
    void sendViewInfo();
    void sendKeepConnect();
    void sendQuitRoom();

protected:
    // Cards a hand is dealt at this table.
    virtual int handSize() const { return kHandSize; }
    static bool isChair(int chair) { return chair >= 0 && chair < kChairs; }
    void setPlayers(const std::vector<st_PlayerFull>& players);
    // The first four entries of a per-chair list, padded with `fill`.
    static std::vector<int> perChair(const std::vector<int>& list, int fill);
    // The cards `counts` gives `chair`, kept within a hand.
    int cardsIn(const std::vector<int>& counts, int chair) const;
    // At most a hand's worth of `ids`, in order.
    std::vector<int> clipHand(std::vector<int> ids) const;
    // Lays the pile of a hand in play: `played` cards left the hands, the last play (`last`) lies
    // face up on the backs of the rest. True when nothing lies face up.
    bool pushPile(TLMNView* view, int played, std::vector<int> last) const;
    // The shared part of a restore: seats, hands, pile, passes and the own cards. Only the chairs
    // dealt into the hand count towards the pile. True when nothing lies face up.
    bool restoreHand(TLMNView* view, const SheddingReconnect& table);

    // What a join sets the table's info byte to.
    virtual int joinTableByte(const CmdReceiveJoinRoomSuccess& join) const;
    // Whether a join asks the server for the hand in play, given each chair's status.
    virtual bool joinWatches(int myChair, const std::vector<int>& statuses) const;

    std::array<st_PlayerFull, kChairs> m_players;
    int m_roomByte = 0;
};
