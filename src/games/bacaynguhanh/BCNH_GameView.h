#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/bacaynguhanh/st_BCNHSlotResult.h"
#include "games/bacaynguhanh/st_BCNHSlotScore.h"
#include "games/baucua/DoorGameView.h"

namespace eng {
class MenuItemSprite;
class Scale9Sprite;
class Scene;
class Sprite;
}  // namespace eng
class BCNH_BetView;
class BCNH_Controller;
class BCNH_SlotItem;
class Hu_PopupTrunghu;
class NumberLabelUtil;
namespace bcnh {
class CmdJoinRoomSuccess;
class CmdRTableInfo;
}  // namespace bcnh

// The Ba Cay Ngu Hanh table: five element doors around the wheel and the house's hand by the
// dealer, the player's seat and chip bar, the jackpot counter and the round's status panel. At
// each result the dealer deals three cards to every door, 0.7 s apart.
class BCNH_GameView : public DoorGameView {
public:
    static constexpr int kViewTag = 6423;
    static constexpr float kDealStep = 0.7f;
    static constexpr float kCardMove = 0.28f;
    static constexpr float kScoreDelay = 0.5f;
    static constexpr float kPayoutDelay = 1.5f;
    static constexpr float kPayoutShown = 2;
    // Flying coins: five chips, a 1 s move at ease rate 4, 0.1 s apart.
    static constexpr int kCoins = 5;
    static constexpr float kCoinMove = 1;
    static constexpr float kCoinEase = 4;
    static constexpr float kCoinStagger = 0.1f;
    static constexpr int kDealerBoardTag = 7101;
    static constexpr int kPopupZ = 100000;
    static constexpr int kRulesZ = 1000000;
    static constexpr const char* kRulesPicture = "nguhanh_thele.png";
    static const std::string WAIT_NEW_GAME;

    static eng::Scene* scene();
    static BCNH_GameView* create();
    ~BCNH_GameView() override;
    bool init() override;
    const char* typeName() const override { return "BCNH_GameView"; }

    void onSlotClicked(int door) override;

    // From the controller.
    void joinRoomSuccess(const bcnh::CmdJoinRoomSuccess& info);
    void receiveBet(bool own, int32_t gold, int32_t amount, int32_t bettors,
                    const std::vector<int32_t>& doors, const std::vector<int32_t>& totals,
                    const std::vector<int32_t>& ownTotals);
    void notifyGameStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips);
    void notifyGameResult(const std::vector<std::vector<int32_t>>& cards,
                          const std::vector<st_BCNHSlotScore>& scores,
                          const std::vector<std::vector<bool>>& histories);
    void notifyGameResultDetail(int32_t change, int32_t gold, const std::vector<st_BCNHSlotResult>& payouts,
                                int64_t jackpot);
    void notifyUpdateTableInfo(const bcnh::CmdRTableInfo& info, bool own);
    void getJackPot(int64_t amount, int door, int64_t jackpot, int64_t gold);
    void onBetX2Fail(bool on);

    // From the screen.
    void onReBetBtnClicked(eng::Ref* sender);
    void onBetX2BtnClicked(eng::Ref* sender);
    void onQuitBtnClicked(eng::Ref* sender);
    // The jackpot button: the rules picture, served before the table.
    void onClickHuGa(eng::Ref* sender);
    // Coins from a world point to the dealer's hand or to the bettor count; the screen does not
    // use them.
    void setEffectChipFlyDealer(const eng::Vec2& from);
    void setEffectChipFlyUser(const eng::Vec2& from);

    void showStatus(int phase);
    void showWait(bool on);
    void betStart(float seconds) override;

    BCNH_Controller* getController() const;
    BCNH_SlotItem* getSlot(int door) const;
    BCNH_BetView* getBetView() const;
    NumberLabelUtil* getJackpotLabel() const { return m_jackpot; }
    eng::MenuItemSprite* getJackpotButton() const { return m_huGa; }
    Hu_PopupTrunghu* getPopup() const { return m_popup.get(); }
    const std::vector<int>& getOwnBetDoors() const { return m_ownDoors; }
    bool isWaitShown() const;
    eng::Label* getSessionLabel() const { return m_session; }
    eng::Label* getBettorsLabel() const { return m_bettors; }

protected:
    int16_t quitCommand() const override;

private:
    eng::Vec2 getPos(int door) const;
    eng::Vec2 ownCoinPoint() const;
    void flyCoins(const eng::Vec2& from, const eng::Vec2& to, float delay);
    // Puts each door's stored result up at once, or deals it when `animate`.
    void showCards(const std::vector<std::vector<int32_t>>& cards, bool animate);
    void onOpenCardDone();

    BCNH_SlotItem* m_house = nullptr;
    eng::Sprite* m_dealer = nullptr;
    eng::Sprite* m_background = nullptr;
    eng::Scale9Sprite* m_statusPanel = nullptr;
    NumberLabelUtil* m_jackpot = nullptr;
    eng::MenuItemSprite* m_huGa = nullptr;
    eng::WeakRef<Hu_PopupTrunghu> m_popup;
    std::vector<int> m_ownDoors;
    int m_lastDoor = -1;
    int64_t m_jackpotWon = 0;
};
