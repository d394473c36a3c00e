#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Sprite;
class Touch;
}  // namespace eng
class GameProfile;
class TLMNCard;
class TLMNView;

// The player's own seat: the hand of up to 13 cards with its selection (a tap toggles a card and
// the touch suggestion completes it), drag to reorder, the sort, play and pass buttons, and the
// seat's rank and pass marks. TLMNOpponentHand derives from it for the other seats.
class TLMNHand : public eng::Layer {
public:
    static constexpr int kMaxCards = 13;
    static constexpr int kRankTag = 22123;
    static constexpr int kPassTag = 3321122;
    static constexpr int kPassTextTag = 3321121;
    static constexpr float kSelectedRise = 20;
    // A touch that ends within this square around where it began is a tap.
    static constexpr float kTapSquare = 60;
    static constexpr float kDealScale = 0.5f;

    static TLMNHand* create(TLMNView* view);
    using eng::Layer::init;
    bool init(TLMNView* view);
    const char* typeName() const override { return "TLMNHand"; }

    // The seat's money, name and avatar (the sprite is not used).
    void setUserProfile(const std::string& name, int64_t money, eng::Sprite* sprite,
                        const std::string& avatarUrl, int avatarId);
    // The hand keeps its own copy of the record, which its seat shows.
    void setPlayerInfo(const st_PlayerFull& record);
    const st_PlayerFull& getPlayerInfo() const { return m_player; }
    void removeAllCard();
    // The hand position under a point of the hand's space (truncated towards zero).
    virtual int getIndexByLocation(const eng::Vec2& point) const;
    // The own hand's cards have arrived: face up, touchable, arranged, the sort button shown.
    void onDealCardEnd();
    bool isSelected(int index) const;
    // Adds a hand position to the selection, with the suggestion that follows it.
    void selectCard(int index, bool reload);
    void unSelectCard(int index, bool reload);
    void setStatus(int status);
    // The hand position of a card id, -1 when the hand does not hold it.
    int getCardIndexById(int id) const;
    virtual void showRank(int rank);
    void hideRank();
    void showPassTurn();
    void hidePassTurn();
    void showProfile(eng::Ref* sender);
    void sortCard(eng::Ref* sender);
    void userThrowCard(eng::Ref* sender);
    void userPassTurn(eng::Ref* sender);
    // Deals 13 face-down cards from the table's centre into this seat.
    void deal();

    virtual void arrangeHand();
    virtual void addCard(TLMNCard* card, int index);
    virtual eng::Vec2 getLocByIndex(int index) const;
    virtual void onDealCardEnd(eng::Node* card);
    virtual int getTouchPriorityByIndex(int index) const;
    virtual void onCardTouchedEnd(eng::Node* card, eng::Touch* touch);
    virtual void onCardTouchedMove(eng::Node* card, eng::Touch* touch);
    virtual void onCardTouchedBegan(eng::Node* card, eng::Touch* touch);
    virtual void reloadGui();
    // The cards a seat still holds when the hand ends (opponents only show them).
    virtual void endCard(int count, const std::vector<int>& ids);
    // The server took a play of this seat: the cards fly to the pile.
    virtual void throwCard(const std::vector<int>& ids);
    // Empty for the next deal.
    virtual void reload();

    // Play and pass buttons for a turn; the pass button stays down for a round's leader.
    void showTurnButtons(bool myTurn, bool canPass);
    void setPassEnabled(bool enabled);
    void hideButtons();

    GameProfile* getSeat() const { return m_seat; }
    const std::vector<eng::RefPtr<TLMNCard>>& getCards() const { return m_cards; }
    std::vector<int> getCardIds() const;
    // Hand positions in the order they were selected.
    const std::vector<int>& getSelection() const { return m_selected; }
    std::vector<int> getSelectedIds() const;
    int getPlayedCount() const { return m_played; }
    eng::MenuItemSprite* getSortButton() const { return m_sortButton; }
    eng::MenuItemSprite* getPlayButton() const { return m_playButton; }
    eng::MenuItemSprite* getPassButton() const { return m_passButton; }

protected:
    virtual bool isOwnHand() const { return true; }
    // What a hand of the same shape (Sam) puts in place of the Tien Len rules and cards.
    virtual int maxCards() const { return kMaxCards; }
    virtual TLMNCard* newCard(int id) const;
    virtual std::vector<int> suggestion(const std::vector<int>& last, const std::vector<int>& selected,
                                        const std::vector<int>& hand) const;
    // The toast key of a refused play; null when it may be sent.
    virtual const char* refusal(const std::vector<int>& last, const std::vector<int>& selected,
                                const std::vector<int>& hand) const;
    virtual void arrangeIds(std::vector<int>& ids) const;
    // The sound and effect of a play this seat made.
    virtual void announcePlay(const std::vector<int>& ids);
    TLMNView* view() const { return m_view.get(); }
    // The card flies from where it is now to its place on the pile.
    static void flyToPile(TLMNCard* card, const eng::Vec2& fromWorld, float fromScale);
    // The flight of a card this seat played; a table with its own motion gives its own.
    virtual void throwToPile(TLMNCard* card, const eng::Vec2& fromWorld, float fromScale) {
        flyToPile(card, fromWorld, fromScale);
    }
    // Where the pass mark sits, from the seat widget's centre.
    virtual eng::Vec2 passMarkOffset() const { return eng::Vec2(0, -15); }
    // The pass mark's shaking once shown: three shakes, then the pause; or the pause first.
    virtual bool passMarkPausesFirst() const { return false; }
    // The effect of a special play (pair runs, twos, four of a kind); true when there was one.
    static bool showSpecialEffect(int special, bool threeTwos);
    void placeCard(int index, float seconds);
    // The cards in the order the automatic grouping gives them.
    void arrangeCards();
    void enableSort();

    eng::WeakRef<TLMNView> m_view;
    std::vector<eng::RefPtr<TLMNCard>> m_cards;
    std::vector<int> m_selected;
    GameProfile* m_seat = nullptr;
    st_PlayerFull m_player;
    int m_played = 0;
    float m_cardSpacing = -10;
    eng::Vec2 m_touchStart;
    eng::Vec2 m_touchLast;
    eng::Rect m_touchedRect;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemSprite* m_sortButton = nullptr;
    eng::MenuItemSprite* m_playButton = nullptr;
    eng::MenuItemSprite* m_passButton = nullptr;
};
