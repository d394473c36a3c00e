#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "com/security/model/BackgroundController.h"
#include "engine/base/Ref.h"
#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/st_BaCayDeckInfo.h"
#include "games/bacay/st_BaCayGameResult.h"
#include "games/bacay/st_BaCayRoomInfo.h"
#include "games/table/SeatedGameView.h"

namespace eng {
class Layer;
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace eng
class BaCayBetRuler;
class BaCayCmdRRequestViewInfo;
class BaCayDeck;
class BaCayNotifyGameResult;
class BaCayReceiveThiChuongResult;
class BaCayShowCardLayer;
class CountDownEffect;
class NumberLabelUtil;
class StartButton;
struct st_PlayerFull;

// The Ba Cay table screen: six seats round the table, the chicken pot in the middle, the stage
// titles, the bet ruler, the side-bet overlay, the squeeze layer, the start button and the table
// bar. It creates the controller and plays the controller's calls with fixed timings.
class BaCayGameView : public SeatedGameView<BaCayController, BaCayDeck, BaCayTable::kChairs>,
                      public BackgroundControllerDelegate {
public:
    static constexpr int kViewTag = 11;
    static constexpr int kChickenWinTag = 23423;
    static constexpr int kBetExtraResultTag = 346457;
    static constexpr int kContestReloadTag = 3674823;
    static constexpr int kSideBetBackgroundTag = 34544;
    enum Stage { STAGE_BETS = 2, STAGE_CARDS = 3, STAGE_RESULT = 4, STAGE_RESET = 5, STAGE_CONTEST = 6 };

    static BaCayGameView* create();
    static eng::Scene* scene();
    BaCayGameView();
    ~BaCayGameView() override;
    bool init() override;
    const char* typeName() const override { return "BaCayGameView"; }
    void onGamePause() override {}
    void onGameResume() override {}

    // Screen.
    void btnStartOnClick(eng::Ref* sender);

    // Seats.
    void addPlayer(st_PlayerFull* record);
    void setUserView(int chair, bool watching = true);
    void setReady(int chair, bool ready);
    eng::Vec2 getChairPosition(int chair) const;
    void playerLeaveRoom(int chair);
    void reloadAllPlayer();
    void setDealer(int chair);
    void setTime(int seconds);
    void updateRoomInfo(const st_BaCayRoomInfo& info);
    void updateBetRuler(int64_t cap, int64_t maximum, int64_t minimum, int divisor);

    // Stage display.
    void showTitle(int stage);
    void showStt(int state);
    void resetTableStt();
    void clearTable();
    void autoStartGame(int seconds);
    void betStart(int seconds);

    // Betting, chicken pot and side bets.
    void onChickenBtnClicked(eng::Ref* sender);
    void showPlayerBet(int chair, int64_t bet);
    void updateGold(int chair, int64_t delta, bool showTip);
    void showGold(int chair, int64_t gold);
    void notiPlayerJoinChicken(int chair, int64_t pot);
    void updateChicken(int64_t pot, bool own);
    void showChickenBtn(bool enableChicken, bool offerSideBets);
    void onBetExtraBtnClicked(eng::Ref* sender);
    // The side-bet panel opens when the gold check passes (used after the own bet).
    void openBetExtra();
    void showBetExtra(bool show, bool background);
    void hideAllBetExtraView();
    // A seat's side-bet state; `visible` false keeps its buttons hidden.
    void setSeatBetExtra(int chair, int status, int level, bool visible);
    // Restores one seat record of a reconnection; true when it marks an invitation pending.
    bool restoreSeat(const st_BaCayDeckInfo& deck, int stage, bool ownBet, bool own);
    void scheduleBetExtraResult(const std::vector<st_BaCayGameResult>& results);
    void betExtraResult(const std::vector<st_BaCayGameResult>& results);
    void cancelSettlements();

    // Cards.
    void startGame();
    void dealCard(const std::vector<int>& ids, int chair);
    void receiveCard(const std::vector<int>& ids, int seconds);
    void showNanBai(const std::vector<int>& ids);
    void notiPlayerShowCard(int chair, const std::vector<int>& ids);
    void requestViewInfo(const BaCayCmdRRequestViewInfo& info);
    std::vector<int> getnCards(int chair) const;

    // Hand end and results.
    void gameResult(const BaCayNotifyGameResult& result);
    void animWinChicken(int winnerChair, int64_t pot);
    void notiGameEnd(const std::vector<int>& leavers);
    void afterGameEnd();
    void thiChuong(const BaCayReceiveThiChuongResult& contest);
    void showOwnTip(const char* key);

    // What tests and screenshots look at.
    BaCayBetRuler* getBetRuler() const { return m_ruler; }
    BaCayShowCardLayer* getShowCardLayer() const { return m_squeeze; }
    eng::MenuItem* getChickenButton() const { return m_chickenButton; }
    eng::MenuItem* getBetExtraToggle() const { return m_betExtraToggle; }
    eng::Sprite* getChickenPot() const { return m_pot; }
    int64_t getPotAmount() const { return m_potAmount; }
    eng::Sprite* getTitle(int stage) const;
    eng::Sprite* getDeckImage() const { return m_deckImage; }
    int getShownStt() const;
    eng::Layer* getBetExtraLayer() const { return m_betExtraLayer; }

private:
    eng::Vec2 seatPosition(int index, eng::Vec2* anchor) const;
    void addMenuBetExtra(eng::Menu* menu, BaCayDeck* seat);
    void removeSeat(int chair);
    void flyCardTo(BaCayDeck* seat, int id, float delay, bool open, bool hideDeckAfter);

    eng::MenuItem* m_betExtraToggle = nullptr;
    eng::Sprite* m_deckImage = nullptr;
    eng::Sprite* m_background = nullptr;
    eng::RefPtr<CountDownEffect> m_countDown;
    std::array<eng::Sprite*, 5> m_stt{};
    eng::Sprite* m_flyingBanker = nullptr;
    eng::MenuItem* m_chickenButton = nullptr;
    eng::Sprite* m_pot = nullptr;
    NumberLabelUtil* m_potLabel = nullptr;
    int64_t m_potAmount = 0;
    eng::Sprite* m_betsTitle = nullptr;
    eng::Sprite* m_resultTitle = nullptr;
    eng::Sprite* m_contestTitle = nullptr;
    eng::Layer* m_betExtraLayer = nullptr;
    eng::Sprite* m_betExtraBackground = nullptr;
    BaCayShowCardLayer* m_squeeze = nullptr;
    BaCayBetRuler* m_ruler = nullptr;
};
