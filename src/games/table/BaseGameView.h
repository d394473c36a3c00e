#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "ui/GameChat.h"

class BaseController;
class Hu_CmdReceiveTrungHu;
class Hu_CmdReceiveUpdateTotalMoney;
class TableInfoView;

// Base of every table view: the seats' chat list, the table bar, the jackpot popup, the
// mini-game buttons, the join and leave sounds. While one exists the lobby's notice poll is off.
class BaseGameView : public eng::Layer, public GameChat {
public:
    static constexpr int kJackpotPopupTag = 103943;
    static constexpr int kJackpotPopupZOrder = 10002;
    static constexpr int kJackpotPopupPriority = -3001;

    BaseGameView();
    ~BaseGameView() override;
    // The concrete view runs the layer's own init first, then this.
    bool init() override;
    const char* typeName() const override { return "BaseGameView"; }

    void onJoinRoom();
    // The local player left the table.
    void onOutRoom();
    // A player left: the chair's seat entry is cleared; the leave sound plays, and for the
    // local player's own chair the table is left as in onOutRoom.
    void playerLeaveRoom(int chair, int myChair);
    void playerOutRoom();
    void onPublicMessageInGame(int chair, const char* name, const char* text, int userId, bool count);
    void displayPopupTrungHu(const Hu_CmdReceiveTrungHu* record);
    void removePopupTrungHu();
    void initHu(int64_t roomBet) { (void)roomBet; }
    void updateHuMoneyTotal(const Hu_CmdReceiveUpdateTotalMoney* total) { (void)total; }

    void setTableInfoView(TableInfoView* bar);
    TableInfoView* getTableInfoView() const;
    // The controller the view created; its owner is the game's listener. Cleared when it goes.
    void setBaseController(BaseController* controller) { m_controller = controller; }
    BaseController* getBaseController() const { return m_controller; }

private:
    eng::WeakRef<TableInfoView> m_bar;
    BaseController* m_controller = nullptr;
};
