#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Ref.h"
#include "games/chan/rules/ChanGameLogic.h"
#include "games/chan/st_PlayerChan.h"
#include "games/table/BaseController.h"

class ChanView;
class CmdReceiveChanJoinRoomSuccess;
class CmdReceiveChanUpdateMatch;
class CmdReceiveChanNewUserJoin;
class CmdReceiveChanNewViewTakeChair;
class CmdReceiveChanUserExitRoom;
class CmdReceiveChanKickFromRoom;
class CmdReceiveChanUpdateOwnerRoom;
class CmdReceiveChanUpdateAutoStart;
class CmdReceiveChanNotifyGameStart;
class CmdReceiveChanBocCai;
class CmdReceiveChanNotifyChangeTurn;
class CmdReceiveChanThrowCard;
class CmdReceiveChanGetCard;
class CmdReceiveChanBocLoc;
class CmdReceiveChanNotifyU;
class CmdReceiveChanNotifyUpdateMyCard;

// Turns the Chan table's packets into calls on its view and sends the player's actions. It
// uses none of the shared room commands; its owner is the listener, like every table's.
class ChanControllers : public BaseController {
public:
    explicit ChanControllers(ChanView* view);
    ~ChanControllers() override;

    // The view, or null once it is gone.
    ChanView* getChanView() const { return m_view.get(); }
    void forgetView(const ChanView* view);
    int getFirstPileChair() const { return m_firstPileChair; }
    const st_PlayerChan& getPlayer(int chair) const;

    void joinRoomSuccess(const CmdReceiveChanJoinRoomSuccess& p);
    void updateMatch(const CmdReceiveChanUpdateMatch& p);
    void newUserJoinRoom(const CmdReceiveChanNewUserJoin& p);
    void newViewerTakeChair(const CmdReceiveChanNewViewTakeChair& p);
    void userExitRoom(const CmdReceiveChanUserExitRoom& p);
    void kickFromRoom(const CmdReceiveChanKickFromRoom& p);
    void updateOwnerRoom(const CmdReceiveChanUpdateOwnerRoom& p);
    void updateAutoStart(const CmdReceiveChanUpdateAutoStart& p);
    void notifyGameStart(const CmdReceiveChanNotifyGameStart& p);
    void notifyBocCai(const CmdReceiveChanBocCai& p);
    void notifyChangeTurn(const CmdReceiveChanNotifyChangeTurn& p);
    void notifyThrow(const CmdReceiveChanThrowCard& p);
    // A throw of one card with no seats named.
    void notifyThrow(int card);
    void notifyGet(const CmdReceiveChanGetCard& p);
    void notifyBocLoc(const CmdReceiveChanBocLoc& p);
    void notifyU(const CmdReceiveChanNotifyU& p);
    void notifyHoa();
    void notifyEndGame();
    void notifyUpdateMyCard(const CmdReceiveChanNotifyUpdateMyCard& p);
    void notifyChiu() {}
    void notifyViewInfo() {}

    void sendQuitRoom();
    void ready();
    void sendGetCard(int card);
    void sendThrowCard(int card);
    void sendChiu();
    void sendBoChiu();
    void sendDuoi();
    void sendBocCai();
    void sendBocLoc();
    void sendViewInfo();
    void sendU() {}

private:
    static bool validChair(int chair) { return chair >= 0 && chair < ChanGameLogic::kChairs; }
    // One chair's record and status from a packet that seats a player.
    void seat(int chair, const st_PlayerChan& record, uint8_t status);
    // Clears the table and takes my chair, the statuses and the records of a whole-table packet;
    // null when the view is gone.
    ChanView* refillTable(int myChair, const std::vector<int>& statuses,
                          const std::vector<st_PlayerChan>& records);

    uint8_t m_firstPileChair = ChanGameLogic::kNoChair;
    eng::WeakRef<ChanView> m_view;
    std::array<st_PlayerChan, ChanGameLogic::kChairs> m_players{};
};
