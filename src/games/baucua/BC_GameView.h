#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/baucua/DoorGameView.h"
#include "games/baucua/st_BauCuaSlotInfo.h"
#include "games/baucua/st_BauCuaSlotResult.h"

namespace eng {
class Label;
class MenuItemSprite;
class Scene;
}  // namespace eng
class BC_BatDia;
class BC_BetView;
class BC_Controller;
class BC_HistoryView;
class BC_SlotItem;
class BauCuaReceiveNotiUpdateTableInfo;
class BauCuaReceiveRoomInfo;

// The Bau Cua table: the board of fifteen doors, the bowl with the dice, the player's seat, the
// chip bar, the notice board with the phase and its timers, and the history panel. The server
// runs the rounds; the view opens and closes betting on its phases.
class BC_GameView : public DoorGameView {
public:
    static constexpr int kViewTag = 6423;
    static constexpr float kBlinkDelay = 4.5f;
    static constexpr float kPayoutShown = 2;
    static constexpr float kJoinRingTotal = 20;

    static eng::Scene* scene();
    static BC_GameView* create();
    ~BC_GameView() override;
    bool init() override;
    const char* typeName() const override { return "BC_GameView"; }

    void onSlotClicked(int door) override;

    // From the controller.
    void joinRoomSuccess(const BauCuaReceiveRoomInfo& info);
    void receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(const std::vector<st_BauCuaSlotInfo>& results);
    void notifyGameResultDetail(int32_t change, int32_t gold,
                                const std::vector<st_BauCuaSlotResult>& payouts);
    void notifyUpdateTableInfo(const BauCuaReceiveNotiUpdateTableInfo& info, bool own);

    // From the screen.
    void onReBetBtnClicked(eng::Ref* sender);
    void onBetX2BtnClicked(eng::Ref* sender);
    void onQuitBtnClicked(eng::Ref* sender);
    void onHistoryBtnClicked(eng::Ref* sender);
    void showHistory(bool show);
    RankIngame* getRankPopup() const { return m_rank.get(); }

    BC_SlotItem* getSlot(int door) const { return slotAt(door); }
    void betStart(float seconds) override;
    void showTipEndGame(int64_t change);

    BC_Controller* getController() const;
    BC_BetView* getBetView() const { return m_betView; }
    BC_BatDia* getBowl() const { return m_bowl; }
    BC_HistoryView* getHistoryView() const { return m_history; }
    eng::Label* getSessionLabel() const { return m_session; }
    eng::Label* getBettorsLabel() const { return m_bettors; }
    eng::MenuItemSprite* getHistoryButton() const { return m_historyButton; }

protected:
    int16_t quitCommand() const override;

private:
    BC_HistoryView* m_history = nullptr;
    eng::MenuItemSprite* m_historyButton = nullptr;
};
