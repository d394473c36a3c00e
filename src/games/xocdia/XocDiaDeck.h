#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Sprite;
}
class GameProfile;
class XocDiaCard;
class XocDiaController;
class XocDiaGameView;

// One seat of the seated xoc dia table: the seat widget, the banker mark, the watching badge,
// the player's bets per door in the running round and the money effects of a round. The seat
// also keeps the card layout of the card tables, which only the end-of-round cards use.
class XocDiaDeck : public eng::LayerColor {
public:
    static constexpr float kCardMoveTime = 0.25f;
    static constexpr unsigned char kShadow = 166;
    static constexpr size_t kMaxCards = 13;

    static constexpr int kWinMarkTag = 324231;
    static constexpr int kMoneyFxTag = 3485934;
    static constexpr float kFxTime = 3;

    static XocDiaDeck* create(bool isOwn, XocDiaController* controller);
    bool init() override;
    const char* typeName() const override { return "XocDiaDeck"; }

    // The own seat (XocDiaOwnerDeck) or another player's (XocDiaOppDeck).
    // The record stays the controller's; the seat shows its gold at once.
    void setInfo(st_PlayerFull* record);
    st_PlayerFull* getInfo() const { return m_record; }
    GameProfile* getProfile() const { return m_profile; }
    bool isOwn() const { return m_own; }
    int getSeatPosition() const { return m_position; }
    void setLocation(int position) { m_position = position; }

    void setViewer(bool on);
    bool hasViewerBadge() const { return m_badge != nullptr; }
    void setIsDealer(bool on);
    bool isDealerShown() const;
    // A negative amount is kept as 0.
    void setBet(int door, int64_t amount);
    int64_t getBet(int door) const;
    void resetBet() { m_bets.clear(); }
    void addMoneyFx(int64_t amount);
    void updateGold(int64_t amount, bool applyToRecord, bool showTip, bool updateSeat);
    void showProfile(eng::Ref* sender);
    // Forgets the round: its bets and its winning mark.
    void reload();
    eng::Vec2 centreInWorld() const;

    // The thirteen-card layout kept from the card tables: three rows (0-2 top, 3-7 middle,
    // 8-12 bottom), left of seats past position 2 and right of the others.
    static eng::Vec2 getLocationByIndex(int index, int position, float seatWidth);
    static int getZOrderByIndex(int index) { return index + 110; }
    static int getTouchPriorityByIndex(int index) { return -index - 10000; }
    // The card place under a point of the arranging layout, -1 for none.
    static int getCardIndexByLocation(const eng::Vec2& point);
    // The same layout at this seat's position and width.
    eng::Vec2 getLocationByIndex(int index) const;

    virtual void addCard(XocDiaCard* card);
    // Another player's seat shows cards; the own seat keeps what it has.
    virtual void setCard(XocDiaCard*, int) {}
    virtual void notiEndCards(const std::vector<int>&) {}
    virtual void onReady(bool) {}
    std::vector<int> getnCards() const;
    const std::vector<XocDiaCard*>& getCards() const { return m_cards; }
    void openAllCards();
    void shadowAllCards();
    // Dims one row: 1 the bottom five, 2 the middle five, 3 the top three.
    void setCardDarkByChiIndex(int k);
    void setCardsValue(int value) { m_cardsValue = value; }
    int getCardsValue() const { return m_cardsValue; }

    // Kept from the card tables; nothing in this game uses them.
    eng::Vec2 getStartCardPos() const { return getLocationByIndex(0); }
    eng::Vec2 nextCardPos() const { return getLocationByIndex(static_cast<int>(m_cards.size())); }
    eng::Vec2 getDealerIconPos() const;
    int getLoc() const { return m_position; }
    void showEndGame() {}
    void showEndGameChuong() {}
    void reloadGui() {}
    // Callback form: takes the flag the caller allocated and frees it.
    void setIsDealer(eng::Node* node, void* data);

protected:
    XocDiaDeck() = default;
    // Row and column of a place in the thirteen-card layout: 0-2 top, 3-7 middle, 8-12 bottom.
    static void rowColumn(int index, int& row, int& column);
    // Removes every card from the seat.
    void clearCards();
    std::vector<XocDiaCard*> m_cards;

private:
    GameProfile* m_profile = nullptr;
    st_PlayerFull* m_record = nullptr;
    XocDiaController* m_controller = nullptr;
    bool m_own = false;
    int m_position = 0;
    eng::Sprite* m_dealerMark = nullptr;
    eng::Sprite* m_badge = nullptr;
    std::map<int, int64_t> m_bets;
    int m_cardsValue = 0;
};
