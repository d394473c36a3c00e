#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "games/maubinh/MBCard.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Sprite;
}
class BinhGameView;
class GameProfile;

// One seat of the Mau Binh table: the player's profile, the seat frame and the thirteen cards in
// slot order (chi 3 = slots 0 to 2, chi 2 = 3 to 7, chi 1 = 8 to 12), with a hand whose slots
// mirror the cards. During the comparison the seat opens chi by chi and shows each chi's kind,
// the outcome and the money.
class BinhDeck : public eng::Layer {
public:
    static constexpr int kHandCards = 13;
    static constexpr int kSlotZOrder = 110;
    static constexpr int kSlotPriority = -10000;
    static constexpr float kMoveTime = 0.25f;
    // Comparison marks: chi kind, outcome, money; hand badge, scoop mark, dragon.
    static constexpr int kKindTag = 4;
    static constexpr int kOutcomeTag = 5;
    static constexpr int kMoneyTag = 6;
    static constexpr int kHandBadgeTag = 11;
    static constexpr int kScoopTag = 12;
    static constexpr int kDragonTag = 13;
    static constexpr unsigned char kGrey = 166;
    // The profile popup a seat tap opens on the running scene.
    static constexpr int kProfilePopupTag = 123414;

    // A BinhOwnerDeck for the local player, else a BinhOppDeck.
    static BinhDeck* create(bool own);

    void setInfo(const st_PlayerFull& player);
    const st_PlayerFull& getInfo() const { return m_player; }
    GameProfile* getProfile() const { return m_profile; }
    eng::Sprite* getFrame() const { return m_frame; }
    int getLoc() const { return m_location; }
    bool isOwn() const { return m_own; }
    void setGameView(BinhGameView* view);

    // Where slot `index` sits in the arranged (closed) layout, in the seat's space.
    virtual eng::Vec2 getLocationByIndex(int index) const = 0;
    // Where slot `index` sits while its chi is open.
    virtual eng::Vec2 getCardLocationOpenChi(int index) const = 0;
    virtual void addCard(MBCard* card);
    // After the thirteenth card of the deal has landed.
    virtual void onCardDealEnd() = 0;
    virtual void onReady(bool arranged) = 0;
    virtual void notiEndGame() = 0;
    // The revealed special or invalid hand (3023).
    virtual void compareBai(bool special, int64_t money) = 0;
    // Removes every card and empties the hand.
    virtual void reload();

    // World position of the slot of the last added card.
    eng::Vec2 nextCardPos() const;
    int cardCount() const { return static_cast<int>(m_cards.size()); }
    const std::vector<eng::RefPtr<MBCard>>& getCards() const { return m_cards; }
    MBCard* getCard(int slot) const;
    // Card ids in slot order.
    std::vector<int> getnCards() const;
    void openAllCards();
    void shadowAllCards();
    void openChi(int chi, bool animate);
    void closeChi(int chi);
    void compareChi(int chi, int64_t money, int outcome, bool showMoney, bool second);
    void hideEffectCompareChi();
    void swapCard(int a, int b);
    // Puts the hand in display order and the sprites in that slot order.
    void sortCard();
    // Every card back at its slot position and z-order.
    void fixBugSortCardOpen();
    // The chi kind of chi 1, 2 or 3 of the hand (8 for anything else).
    int getCardKind(int chi);
    int getHandKind() const { return m_handKind; }
    void setHandKind(int kind) { m_handKind = kind; }
    bool isSpecialShown() const { return m_specialShown; }
    void setSpecialShown(bool shown) { m_specialShown = shown; }
    void showCompareBinh(int kind);
    void setViewer(bool watching);
    bool isViewer() const { return m_viewer; }
    void setCardDarkByChiIndex(int chi);
    // The slots of chi 1, 2 or 3.
    static std::vector<int> chiSlots(int chi);
    // Column of a slot inside its chi and the row of its chi (0 chi 1, 1 chi 2, 2 chi 3).
    static int columnOf(int slot);
    static int rowOf(int slot);
    const MBPlayerCardLogic& getHand() const { return m_hand; }

protected:
    explicit BinhDeck(bool own) : m_own(own) {}
    bool initDeck(const eng::Size& size, const char* frame);
    void onProfileClick(eng::Ref* sender);
    void showEffectCompareChi(int64_t money, int kind, int outcome, bool showMoney, bool first, int chi);
    // Rebuilds the hand's slots from the card sprites.
    void syncHand();
    float cardScale() const { return m_own ? 0.75f : 0.5f; }

    bool m_own;
    int m_location = 0;
    GameProfile* m_profile = nullptr;
    eng::Sprite* m_frame = nullptr;
    st_PlayerFull m_player;
    std::vector<eng::RefPtr<MBCard>> m_cards;
    MBPlayerCardLogic m_hand;
    int m_handKind = MBPlayerCardLogic::ORDINARY;
    bool m_specialShown = false;
    bool m_viewer = false;
    bool m_firstCompare = true;
    eng::Node* m_watchImage = nullptr;
    eng::WeakRef<BinhGameView> m_view;
};
