#pragma once

#include <string>

#include "games/maubinh/BinhDeck.h"

namespace eng {
class Label;
class LayerColor;
class Touch;
}  // namespace eng

// The local player's seat, where the thirteen cards are set into three chi: a card is dragged
// onto another or tapped and then another tapped to swap the two, and the swap button exchanges
// chi 1 and chi 2. After every change the chi names and the badge (special hand, invalid order or
// a chi bonus) follow from the hand logic.
class BinhOwnerDeck : public BinhDeck {
public:
    static constexpr float kRaise = 15;
    static constexpr float kTapSquare = 60;
    static constexpr int kDragZOrder = 125;

    static BinhOwnerDeck* create();
    BinhOwnerDeck() : BinhDeck(true) {}
    bool init() override;
    const char* typeName() const override { return "BinhOwnerDeck"; }

    eng::Vec2 getLocationByIndex(int index) const override;
    eng::Vec2 getCardLocationOpenChi(int index) const override;
    // Where slot `index` sits while the cards are being arranged.
    eng::Vec2 getCardLocationUnready(int index) const;
    // The slot under a point of the arranging layout, or -1.
    static int getCardIndexByLocation(const eng::Vec2& at);

    void addCard(MBCard* card) override;
    void onCardDealEnd() override;
    void onReady(bool arranged) override;
    void notiEndGame() override;
    void compareBai(bool special, int64_t money) override;
    void reload() override;

    void swapChi();
    void checkLogicCard();
    void setSortDoneUI(bool done);
    void onUpdateChiResult(int chi1, int chi2, int chi3);
    void showChiNumber(bool show);
    void showBinhRES();
    void hideBinhRes();

    void onCardBegan(eng::Node* card, eng::Touch* touch);
    void onCardMoved(eng::Node* card, eng::Touch* touch);
    void onCardEnded(eng::Node* card, eng::Touch* touch);

    // -1: no card chosen.
    int getChosenSlot() const;
    bool isArranging() const { return m_arranging; }
    bool isSpecialHand() const { return m_specialHand; }
    // The badge's picture, empty while no badge shows.
    const std::string& getBadgeName() const { return m_badgeName; }
    eng::Sprite* getBadge() const { return m_badge; }
    std::string getChiName(int chi) const;
    eng::LayerColor* getCover() const { return m_cover; }

private:
    int slotOf(const eng::Node* card) const;
    void choose(MBCard* card, bool highlight);
    // Swaps two slots in the arranging layout.
    void swapSlots(int a, int b);
    void placeCard(int slot, bool animate);

    MBCard* m_chosen = nullptr;
    MBCard* m_following = nullptr;
    eng::Vec2 m_start;
    eng::Sprite* m_badge = nullptr;
    std::string m_badgeName;
    bool m_specialHand = false;
    bool m_arranging = false;
    eng::Label* m_chiNames[3] = {nullptr, nullptr, nullptr};
    eng::LayerColor* m_cover = nullptr;
};
