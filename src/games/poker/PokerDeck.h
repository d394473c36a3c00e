#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"
#include "games/table/BaseGameProfile.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class ClippingNode;
class Sprite;
}  // namespace eng
class GameProfile;
class PokerCard;

// One seat of the Poker table: the shared seat widget, the two hole cards, the cards turned up at
// the end of a hand (other seats), the pot-number mark of a won pot and the player's record,
// whose money is the table chips and whose second money the gold.
class PokerDeck : public eng::Layer, public BaseGameProfile {
public:
    static const eng::Color3B kGrey;

    static PokerDeck* create(bool ownSeat);
    using eng::Layer::init;
    bool init(bool ownSeat);
    const char* typeName() const override { return "PokerDeck"; }

    GameProfile* getProfile() const { return m_profile; }
    bool isOwnSeat() const { return m_own; }
    // Lays the hole cards and the dealer icon out for a seat index.
    void setLocation(int seatIndex);
    void setInfo(const st_PlayerFull& record);
    const st_PlayerFull& getInfo() const { return m_player; }
    void setCards(int id1, int id2);
    void openDealCards();
    void showCardsEndGame();
    void onHideCard();
    void onVisableCard();
    eng::Vec2 getPointCard1() const;
    eng::Vec2 getPointCard2() const;
    // Only 1 (folded) shows: the seat is dimmed and the own cards greyed.
    void setStatus(int code);
    void setSplitWin(int potIndex);
    void onHideSplitWin();
    void showEndGame(bool win);
    void hideAllHiglightPokerHand();
    void setCardsColor(const eng::Color3B& colour);
    // Greys the cards, then whitens those among `best` and lights those whose rank is in `ranks`.
    void higlightPokerHand(const std::vector<int>& best, const std::vector<int>& ranks);
    void addChipPoker(int64_t delta);
    void setChipPoker(int64_t value);
    int64_t getChipPoker() const { return m_player.gold; }
    void onShow();
    void onHide();
    void reset();
    void setViewer(bool) {}
    // A lobby score update: the gold is kept, nothing is redrawn.
    void setChip(int64_t value, bool animate, int delay) override;

    PokerCard* getHoleCard(int i) const { return i == 0 ? m_card1 : m_card2; }
    PokerCard* getEndCard(int i) const { return i == 0 ? m_end1 : m_end2; }
    eng::Sprite* getSplitWin() const { return m_splitWin; }

private:
    void showProfile(eng::Ref* sender);
    void followOwnGold();

    bool m_own = false;
    GameProfile* m_profile = nullptr;
    st_PlayerFull m_player;
    PokerCard* m_card1 = nullptr;
    PokerCard* m_card2 = nullptr;
    PokerCard* m_end1 = nullptr;
    PokerCard* m_end2 = nullptr;
    eng::Node* m_cardParent = nullptr;
    eng::Sprite* m_dealer = nullptr;
    eng::Sprite* m_splitWin = nullptr;
};
