#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/base/Ref.h"
#include "games/baucua/BC_SlotItemDelegate.h"
#include "games/baucua/st_BauCuaSlotInfo.h"
#include "games/baucua/st_BauCuaSlotResult.h"
#include "games/table/BaseGameView.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Label;
class MenuItemSprite;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace eng
class BC_BatDia;
class BC_BetView;
class BC_Controller;
class BC_HistoryView;
class BC_SlotItem;
class BauCuaReceiveNotiUpdateTableInfo;
class BauCuaReceiveRoomInfo;
class CountDownEffect;
class RankIngame;
class GameProfile;

// The Bau Cua table: the board of fifteen doors, the bowl with the dice, the player's seat, the
// chip bar, the notice board with the phase and its timers, and the history panel. The server
// runs the rounds; the view opens and closes betting on its phases.
class BC_GameView : public BaseGameView, public BC_SlotItemDelegate, public DisconnectDetectorDelegate {
public:
    static constexpr int kViewTag = 6423;
    static constexpr int kRingActionTag = 123;
    static constexpr float kBlinkDelay = 4.5f;
    static constexpr float kPayoutShown = 2;
    static constexpr float kJoinRingTotal = 20;

    static eng::Scene* scene();
    static BC_GameView* create();
    ~BC_GameView() override;
    bool init() override;
    const char* typeName() const override { return "BC_GameView"; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onSlotClicked(int door) override;
    int getWaitTime() override { return 20; }
    void onDisconnect() override;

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
    void notifyLeaveGameSuccess();

    // From the screen.
    void onReBetBtnClicked(eng::Ref* sender);
    void onBetX2BtnClicked(eng::Ref* sender);
    void onQuitBtnClicked(eng::Ref* sender);
    void onHistoryBtnClicked(eng::Ref* sender);
    void showHistory(bool show);
    void showRank(eng::Ref* sender);
    void showProfile(eng::Ref* sender);

    // What the door tables share: the in-table rank popup on a view, and the player's own
    // profile over the running scene.
    static RankIngame* addRankPopup(eng::Node* view);
    static void showOwnProfile();
    RankIngame* getRankPopup() const { return m_rank.get(); }

    BC_SlotItem* getSlot(int door) const;
    void setSessionId(int32_t session);
    // The ring runs from seconds / total down to empty over `seconds`.
    void runTimer(float seconds, float total);
    void betStart(float seconds);
    void showTipEndGame(int64_t change);

    BC_Controller* getController() const;
    bool isBetAllowed() const { return m_betAllowed; }
    BC_BetView* getBetView() const { return m_betView; }
    BC_BatDia* getBowl() const { return m_bowl; }
    BC_HistoryView* getHistoryView() const { return m_history; }
    GameProfile* getSeat() const { return m_seat; }
    eng::Label* getStatusLabel() const { return m_status; }
    eng::Label* getSessionLabel() const { return m_session; }
    eng::Label* getBettorsLabel() const { return m_bettors; }
    eng::ProgressTimer* getRing() const { return m_ring; }
    CountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::MenuItemSprite* getHistoryButton() const { return m_historyButton; }

private:
    void placeStatus(float dx, float dy);
    eng::Vec2 seatPoint() const;

    BC_BetView* m_betView = nullptr;
    BC_BatDia* m_bowl = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::Label* m_status = nullptr;
    eng::Label* m_session = nullptr;
    eng::Label* m_bettors = nullptr;
    eng::ProgressTimer* m_ring = nullptr;
    std::vector<BC_SlotItem*> m_slots;
    BC_HistoryView* m_history = nullptr;
    GameProfile* m_seat = nullptr;
    st_PlayerFull m_player;
    bool m_betAllowed = true;
    eng::Sprite* m_noticeBoard = nullptr;
    eng::Sprite* m_board = nullptr;
    eng::MenuItemSprite* m_historyButton = nullptr;
    eng::WeakRef<RankIngame> m_rank;
};
