#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/base/Ref.h"
#include "games/table/BaseGameView.h"
#include "games/table/st_PlayerFull.h"
#include "games/xocxoc/XD_SlotItemDelegate.h"
#include "games/xocxoc/st_XocDiaSlotResult.h"

namespace eng {
class Label;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace eng
class CountDownEffect;
class RankIngame;
class GameProfile;
class XD_BatDia;
class XD_BetView;
class XD_Controller;
class XD_HistoryView;
class XD_SlotItem;
class XocDiaNewReceiveNotiUpdateTableInfo;
class XocDiaNewReceiveRoomInfo;

// The house-banked xoc dia table: six doors, the bowl with four coins, the player's seat and
// chip bar, the notice board and the result strip; chips fly for bets, cancels and payouts.
class XD_GameView : public BaseGameView, public XD_SlotItemDelegate, public DisconnectDetectorDelegate {
public:
    static constexpr int kViewTag = 642354;
    static constexpr int kRingActionTag = 123;
    static constexpr float kBlinkDelay = 4.5f;
    static constexpr float kHistoryDelay = 4;
    static constexpr float kPayoutShown = 3;
    static constexpr float kHouseToSeat = 5.7f;
    static constexpr float kTipEndGame = 5.8f;
    static constexpr float kJoinRingTotal = 20;
    static const int kDoorCodes[6];

    static eng::Scene* scene();
    static XD_GameView* create();
    ~XD_GameView() override;
    bool init() override;
    const char* typeName() const override { return "XD_GameView"; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onSlotClicked(int door) override;
    int getWaitTime() override { return 20; }
    void onDisconnect() override;

    // From the controller.
    void joinRoomSuccess(const XocDiaNewReceiveRoomInfo& info);
    void receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(int result);
    void setHistoryJoinroom(const std::vector<int>& values);
    void setHistory(const std::vector<int>& values);
    void notifyGameResultDetail(int32_t change, int32_t gold,
                                const std::vector<st_XocDiaSlotResult>& payouts);
    void notifyUpdateTableInfo(const XocDiaNewReceiveNotiUpdateTableInfo& info, bool own);
    void onBetX2Fail(bool on);
    void notifyLeaveGameSuccess();

    // From the screen.
    void onReBetBtnClicked(eng::Ref* sender);
    void onBetX2BtnClicked(eng::Ref* sender);
    void onQuitBtnClicked(eng::Ref* sender);
    void showRank(eng::Ref* sender);
    void showProfile(eng::Ref* sender);

    XD_SlotItem* getSlot(int door) const;
    void setSessionId(int32_t session);
    void runTimer(float seconds, float total);
    void betStart(float seconds);
    void showTipEndGame(int64_t change);

    XD_Controller* getController() const;
    bool isBetAllowed() const { return m_betAllowed; }
    XD_BetView* getBetView() const { return m_betView; }
    XD_BatDia* getBowl() const { return m_bowl; }
    XD_HistoryView* getHistoryView() const { return m_history; }
    GameProfile* getSeat() const { return m_seat; }
    eng::Label* getStatusLabel() const { return m_status; }
    eng::ProgressTimer* getRing() const { return m_ring; }
    CountDownEffect* getCountDown() const { return m_countDown.get(); }
    // The doors holding the player's bets, one entry per own bet entry.
    const std::vector<int>& getBetDoors() const { return m_betDoors; }
    int getLastDoor() const { return m_lastDoor; }
    const std::vector<int>& getCoins() const { return m_coins; }

private:
    void placeStatus(float dx, float dy);
    eng::Vec2 coinPoint() const;
    eng::Vec2 housePoint() const;
    eng::Vec2 doorPoint(const XD_SlotItem* slot) const;
    static void flyCoins(const eng::Vec2& from, const eng::Vec2& to);

    XD_BetView* m_betView = nullptr;
    XD_BatDia* m_bowl = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    eng::Label* m_status = nullptr;
    eng::Label* m_session = nullptr;
    eng::Label* m_bettors = nullptr;
    eng::ProgressTimer* m_ring = nullptr;
    std::vector<XD_SlotItem*> m_slots;
    GameProfile* m_seat = nullptr;
    st_PlayerFull m_player;
    bool m_betAllowed = true;
    int m_lastDoor = -1;
    std::vector<int> m_coins;
    std::vector<int> m_betDoors;
    XD_HistoryView* m_history = nullptr;
    eng::Sprite* m_noticeBoard = nullptr;
    eng::Sprite* m_board = nullptr;
    eng::WeakRef<RankIngame> m_rank;
};
