#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/poker/PokerPot.h"
#include "games/table/WatchedGameView.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace eng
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
class LiengCountDownEffect;
class NumberLabelUtil;
class PokerCard;
class PokerChipBet;
class PokerControlAction;
class PokerController;
class PokerDeck;
class PokerDescriptionWin;

// The Poker table: five seats round an oval table, the five community cards, the pot, a bet chip
// beside each seat, the dealer button, the hand banner, the count-down, the action bar and the
// table bar. It owns the controller's view side: dealing, betting, gathering the bets into the
// pot, the board, the per-pot payout, buying chips, and restoring a running hand.
class PockerView : public WatchedGameView {
public:
    static constexpr int kViewTag = 153;
    static constexpr int kChairs = 5;
    static constexpr int kPopupZOrder = 10;

    // A top-up offer of the server, kept for the get-money button.
    struct Offer {
        int64_t minimum = 0;
        int64_t maximum = 0;
        int64_t gold = 0;
        bool autoTopUp = false;
        int chair = 0;
    };

    static PockerView* create();
    // A new scene holding a new view with tag 153.
    static eng::Scene* scene();

    PockerView();
    ~PockerView() override;
    bool init() override;
    const char* typeName() const override { return "PockerView"; }

    PokerController* getController() const;
    void onGameResume() {}
    void onGamePause() {}

    // Seat index of a chair: (my chair - chair + 5) mod 5; the receiver sits at seat 0.
    int getChairPos(int chair) const;

    virtual void setTableInfo(int64_t bet, int tableNumber);
    virtual void addPlayer(const st_PlayerFull& record);
    virtual void setUserView(int chair);
    virtual void setOwnerChair(int chair) { (void)chair; }
    virtual void playerLeaveRoom(int chair);
    virtual void autoStartGame(int seconds);
    virtual void startGame(const CmdReceivePokerStartGame& start);
    virtual void playerAction(const CmdReceivePokerPlayerAction& action);
    virtual void setChangeTurn(const CmdReceivePokerChangeTurn& turn);
    virtual void confirmPlayerAction(const CmdReceivePokerPlayerConfirmAction& confirm);
    virtual void communityCards(const CmdReceivePokerCommunityCards& cards);
    virtual void pokerPotInfo(const CmdReceivePokerPotInfo& pot);
    virtual void getMoneyFromWallet(const CmdReceivePokerGetMoneyFromWallet& bought);
    virtual void suggestGetMoneyFromWallet(const CmdReceivePokerSuggestGetMoneyFromWallet& offer);
    virtual void suggestButtonGetMoney(const CmdReceivePokerSuggestGetMoneyFromWallet& offer);
    virtual void sumary(const CmdReceivePokerSummary& summary);
    virtual void receiveViewInfo(const CmdReceivePokerRequestViewInfo& info);
    virtual void infoTableReconnect(const CmdReceivePokerTableReconnect& table);
    virtual void resetTableStt();
    virtual void hideChatButton(bool hide);
    // The time-up reminder of the receiver's turn.
    void stopTimeUp();
    void timeUp(float dt);
    void showWin(int potIndex);

    void onQuitButtonClick(eng::Ref* sender);
    void onGetMoneyClick(eng::Ref* sender);

    PokerDeck* getSeat(int seatIndex) const;
    PokerDeck* getSeatOfChair(int chair) const { return getSeat(getChairPos(chair)); }
    PokerChipBet* getChipBet(int seatIndex) const;
    PokerCard* getCommunityCard(int i) const;
    PokerControlAction* getActionBar() const { return m_actionBar; }
    PokerDescriptionWin* getBanner() const { return m_banner; }
    LiengCountDownEffect* getCountDown() const { return m_countDown.get(); }
    eng::Sprite* getDealerButton() const { return m_dealer; }
    eng::Sprite* getPot() const { return m_pot; }
    eng::Sprite* getStatusText(int state) const;
    eng::MenuItemSprite* getGetMoneyButton() const { return m_getMoney; }
    eng::Sprite* getTableBackground() const { return m_table; }
    int64_t getCurrentPot() const { return m_currentPot; }
    int64_t getSummaryTotal() const { return m_summary.total; }
    const PokerPotSummary& getSummary() const { return m_summary; }
    bool hasPendingOffer() const { return m_hasOffer; }
    const Offer& getPendingOffer() const { return m_offer; }

protected:
    // The deal of a hand, from the chair after the dealer round to the dealer.
    void dealCardEff(int dealerChair);
    void showStt(int state);
    void resetCommunityCards();
    void resetChipBets();
    void openBuyPopup(const Offer& offer);
    void restoreHand(const PokerPotSummary& summary, const std::vector<int>& board, int64_t currentPot,
                     int phase, int dealerChair, const std::vector<bool>& chairs,
                     const std::vector<int>& actions, const std::vector<std::vector<int>>& holeCards,
                     bool fromViewInfo);
    void schedulePots(const std::vector<std::pair<int, double>>& shows);
    void setPotLabel(int64_t value);
    eng::Vec2 seatWorld(int seatIndex) const;

private:
    eng::Sprite* m_table = nullptr;
    std::array<PokerDeck*, kChairs> m_seats{};
    std::array<PokerChipBet*, kChairs> m_chips{};
    std::array<PokerCard*, kChairs> m_board{};
    std::array<eng::Sprite*, 5> m_stt{};
    eng::Sprite* m_dealer = nullptr;
    eng::Sprite* m_pot = nullptr;
    NumberLabelUtil* m_potLabel = nullptr;
    eng::Sprite* m_dealOrigin = nullptr;
    PokerDescriptionWin* m_banner = nullptr;
    eng::RefPtr<LiengCountDownEffect> m_countDown;
    PokerControlAction* m_actionBar = nullptr;
    eng::MenuItemSprite* m_getMoney = nullptr;
    Offer m_offer;
    bool m_hasOffer = false;
    PokerPotSummary m_summary;
    std::vector<int> m_summaryBoard;
    int64_t m_currentPot = 0;
};
