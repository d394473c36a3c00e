#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/security/model/BackgroundController.h"
#include "com/security/network/DisconnectDetectorDelegate.h"
#include "games/table/BaseGameView.h"
#include "games/xocdia/XocDiaCmdRRequestViewInfo.h"
#include "games/xocdia/XocDiaControllerView.h"
#include "games/xocdia/XocDiaNotifyGameResult.h"
#include "games/xocdia/XocDiaReceiveBet.h"
#include "games/xocdia/XocDiaReceiveReBet.h"
#include "games/xocdia/XocDiaReceiveTraLaiTienTaiCua.h"
#include "games/xocdia/XocDiaSlotItemDelegate.h"

namespace eng {
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
class CountDownEffect;
class StartButton;
class XocDiaBatDia;
class XocDiaBetView;
class XocDiaController;
class XocDiaDeck;
class XocDiaTableView;

// The seated xoc dia table: nine seats around the bowl, six doors, the chip bar, the road, the
// banker buttons and the count-down. It shows every step its controller passes on and turns
// the player's touches into commands.
class XocDiaGameView : public BaseGameView,
                       public XocDiaControllerView,
                       public XocDiaSlotItemDelegate,
                       public DisconnectDetectorDelegate,
                       public BackgroundControllerDelegate {
public:
    static constexpr int kViewTag = 11;
    static constexpr int kResultActionTag = 423423;
    static constexpr float kResultDelay = 2;
    static constexpr float kChipMove = 0.25f;
    static constexpr float kRefundDelay = 0.3f;

    static eng::Scene* scene();
    static XocDiaGameView* create();
    ~XocDiaGameView() override;
    bool init() override;
    const char* typeName() const override { return "XocDiaGameView"; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onGamePause() override {}
    void onGameResume() override {}
    int getWaitTime() override { return 20; }
    void onDisconnect() override;

    // XocDiaControllerView
    void setTableInfo(int64_t bet, int32_t table) override;
    void addPlayer(const st_PlayerFull& record) override;
    void setUserView(int chair) override;
    void kickGame(int chair, int reason) override;
    void playerLeaveRoom(int chair) override;
    void updateBtnStart() override;
    void resetTableStt() override;
    void showStt(int state) override;
    void setTime(int32_t seconds) override;
    void autoStartGame(int32_t seconds) override;
    void startGame(int32_t seconds, const std::vector<bool>& playing, bool hasBanker) override;
    void betStart(int32_t seconds) override;
    void notiPlayerBet(const XocDiaReceiveBet& packet) override;
    void notiPlayerReBet(const XocDiaReceiveReBet& packet) override;
    void notiBanCaiStart(int32_t seconds) override;
    void notiBanCua(int door) override;
    void caiCan() override;
    void notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& packet) override;
    void showResult(const XocDiaNotifyGameResult& packet) override;
    void notiGameEnd() override;
    void requestViewInfo(const XocDiaCmdRRequestViewInfo& packet) override;
    void setHistory(const std::vector<int>& road) override;
    void updateRoomInfo(const st_XocDiaRoomInfo& settings) override;
    void setGoldOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& totals) override;
    void setBetOnSlot(const std::vector<int>& doors, const std::vector<int32_t>& bets) override;
    void setBtnRegsiterHostStt(int code) override;
    void updatePlayerGold(int chair, int64_t gold) override;
    void showChat(int chair, int position, const std::string& text) override;
    void showEmoticon(int chair, int emoticon) override;
    void showTip(const std::string& text) override;
    void showCentreTip(const std::string& text) override;

    // Touches.
    void onSlotClicked(int door, int kind) override;
    void onCaiCanBtnClicked();
    void onRebetBtnClicked(eng::Ref* sender);
    void onRegisterBtnClicked(eng::Ref* sender);
    void onUnregisterBtnClicked(eng::Ref* sender);
    void btnStartOnClick(eng::Ref* sender);
    void onQuitButtonClick(eng::Ref* sender);
    // The table bar hears the key and calls onQuitButtonClick; this is the same step.
    void keyBackClicked() override;

    // Another seat's cards at the round's end, unless the round is over; `value` stays with the
    // seat.
    void notiEndCards(const std::vector<int>& ids, int chair, int value);
    std::vector<int> getnCards(int chair) const;

    // Hooks of the card tables this table leaves empty.
    void showTitle() {}
    void setOwnerChair(int) {}
    void setReady(int, bool) {}
    void updateBtnReady() {}
    void runStep() {}

    XocDiaController* getController() const;
    // The seat's place on the screen, 0 for the own chair.
    int getChairPos(int chair) const;
    XocDiaDeck* getPlayerByChair(int chair) const;
    eng::Vec2 getChairPosition(int chair) const;
    XocDiaTableView* getTableView() const { return m_table; }
    XocDiaBetView* getBetView() const { return m_betView; }
    XocDiaBatDia* getBowl() const { return m_bowl; }
    CountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::MenuItemSprite* getRegisterButton() const { return m_register; }
    eng::MenuItemSprite* getUnregisterButton() const { return m_unregister; }
    // The coin counts of the last flights, in order, for what a payout or refund showed.
    const std::vector<int>& getCoinFlights() const { return m_coinFlights; }
    bool isSellingShown() const { return m_sellingShown; }

private:
    void setLoc(XocDiaDeck* deck, int chair);
    void flashAt(const std::string& picture, const eng::Vec2& at);
    void flyCoins(int count, const eng::Vec2& from, const eng::Vec2& to);
    void payout();
    void updateHostIcon();
    // A key of its own for each delayed money step: equal keys would replace one another.
    std::string moneyStepKey();

    std::vector<XocDiaDeck*> m_decks;
    XocDiaTableView* m_table = nullptr;
    XocDiaBetView* m_betView = nullptr;
    XocDiaBatDia* m_bowl = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    StartButton* m_start = nullptr;
    eng::MenuItemSprite* m_register = nullptr;
    eng::MenuItemSprite* m_unregister = nullptr;
    eng::Sprite* m_sttWaiting = nullptr;
    bool m_sellingShown = false;
    std::unique_ptr<XocDiaNotifyGameResult> m_result;
    std::vector<int> m_coinFlights;
    uint64_t m_moneySteps = 0;
};
