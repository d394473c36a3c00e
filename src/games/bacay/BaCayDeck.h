#pragma once

#include <cstdint>
#include <vector>

#include "games/table/TableSeat.h"

namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace eng
class BaCayBtn;
class BaCayCard;
class BaCayController;

// One seat of the Ba Cay table: the player's profile with the seat's cards, bet, banker and
// chicken marks, the side-bet buttons offered over it, money effects and end-of-hand badges.
// BaCayOwnerDeck is the own seat, BaCayOppDeck every other.
class BaCayDeck : public TableSeat {
public:
    // Side-bet status of a seat as the own player sees it.
    enum BetExtra { BE_NONE = 0, BE_INVITED = 1, BE_INVITING = 2, BE_AGREED = 3, BE_CLOSED = 4 };
    static constexpr int kResultBadgeTag = 32423;
    static constexpr int kOverlayTag = 324231;
    static constexpr int kBankerBadgeTag = 32422313;
    static constexpr int kMoneyFxTag = 3485934;
    static constexpr int kSideBetMenuPriority = -7100;

    static BaCayDeck* create(bool ownSeat, BaCayController* controller);
    bool initData();
    const char* typeName() const override { return "BaCayDeck"; }

    bool isOwnSeat() const { return m_own; }
    void showProfile(eng::Ref* sender);
    void setViewer(bool watching);
    bool isWatching() const { return m_watching; }
    void setIsDealer(bool dealer);
    bool isDealerShown() const;
    void joinChicken();
    bool isChickenShown() const;
    void showBet(int64_t bet);
    int64_t getBet() const { return m_bet; }
    bool isBetShown() const;
    int getLoc() const { return m_location; }
    void reloadGui(int index);

    virtual eng::Vec2 getLocationByIndex(int i) const;
    virtual void addCard(BaCayCard* card);
    virtual void onReady(bool ready) = 0;
    virtual void reload() = 0;
    eng::Vec2 nextCardPos() const;
    void setCardValue(const std::vector<int>& ids);
    void showCard();
    void visibleAllCard();
    std::vector<int> getnCards() const;
    const std::vector<BaCayCard*>& getCards() const { return m_cards; }
    bool isSap() const;
    void removeAllCards();
    void refreshBtn();

    void addMoneyFx(int64_t amount);
    void updateGold(int64_t delta, bool updateRecord, bool showTip, bool refresh);
    void chickenWin(int64_t netWin, int64_t goldIncrease);
    void showEndGame(int points, bool won);
    void showEndGameChuong(int points, int badge);

    void initBetExtra();
    eng::Menu* getBetExtraMenu() const { return m_betMenu; }
    void setBetExtraValue(const std::vector<int64_t>& amounts);
    void setBetExtraStatus(int status, int level);
    int getBetExtraStatus() const { return m_betStatus; }
    int getBetExtraLevel() const { return m_betLevel; }
    void showBetExtraView();
    void hideBetExtraView();
    void changeSttNotAccept();
    void refreshBetExtra();
    void onBetExtraClicked(eng::Ref* sender);
    void onAcceptBetExtraClicked(eng::Ref* sender);
    void showBetExtraResult(int64_t shown, int64_t goldChange, const eng::Vec2& ownSeatPosition);
    BaCayBtn* getLevelButton(int level) const;
    eng::MenuItem* getAcceptButton() const { return m_accept; }
    // The window height the side-bet offer and its caption stay under (the table bar's lower
    // edge); 0 leaves the offer where it stands.
    void setOfferCeiling(float y);

protected:
    void setLocationIndex(int index);
    void updateBetExtra();
    void placeAccept();

    BaCayController* m_controller = nullptr;
    int m_location = 0;
    std::vector<BaCayCard*> m_cards;
    bool m_own = false;
    float m_arrangeSeconds = 0.25f;
    bool m_watching = false;
    eng::Sprite* m_betSprite = nullptr;
    eng::Label* m_betLabel = nullptr;
    eng::Sprite* m_bankerIcon = nullptr;
    eng::Sprite* m_chickenIcon = nullptr;
    BaCayBtn* m_levels[2] = {nullptr, nullptr};
    eng::MenuItem* m_accept = nullptr;
    eng::Label* m_acceptLabel = nullptr;
    eng::Label* m_acceptCaption = nullptr;
    float m_offerCeiling = 0;
    eng::Menu* m_betMenu = nullptr;
    std::vector<int64_t> m_amounts;
    int m_betStatus = BE_NONE;
    int m_betLevel = -1;
    int64_t m_bet = 0;
    std::vector<int> m_values;
};
