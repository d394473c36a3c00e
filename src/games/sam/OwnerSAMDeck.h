/*
 * Declares the own seat's card row, its selection and the arithmetic that turns a row index into a
 * place, a draw order and a touch priority.
 */
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "games/sam/SAMDeck.h"

namespace eng {
class Menu;
class Touch;
}  // namespace eng
class TLMNCard;

// The older own Sam seat: the seat widget, a row of up to ten cards with a selection, and two
// buttons.
class OwnerSAMDeck : public SAMDeck {
public:
    static constexpr int kCapacity = 10;
    static constexpr float kSelectedY = 15;

    static OwnerSAMDeck* create();
    bool init() override;
    const char* typeName() const override { return "OwnerSAMDeck"; }
    void onEnter() override;
    void onExit() override;

    void addCard(TLMNCard* card);
    void removeCard(TLMNCard* card);
    void reloadGui();
    void reload() { reloadGui(); }
    void selectCard(int index, bool redraw);
    void selectCard(const std::vector<int>& indices);
    void selectCardById(int id);
    void unSelectCard(int index, bool redraw);
    bool isSelected(int index) const;
    // The card with that id, or null.
    TLMNCard* getCardSpr(int id) const;
    eng::Vec2 getLocationByIndex(int index) const;
    int getIndexByLocation(const eng::Vec2& point) const;
    // Later cards lie over earlier ones: index 0 gives 2, index 1 gives 4, and the odd orders
    // between neighbours stay free.
    int getZOrderByIndex(int index) const { return (index + 1) * 2; }
    // Falls by one for each card: index 0 gives -100, and index 9, the last in a full row, gives
    // -109.
    int getTouchPriorityByIndex(int index) const { return -index - 100; }
    // The next free place, in window space.
    eng::Vec2 nextCardPos() const;
    void onCardMoveBackEnd(eng::Node* card);
    void sortCard(eng::Ref* sender);

    void onCardTouchedBegan(eng::Node* card, eng::Touch* touch);
    void onCardTouchedMoved(eng::Node* card, eng::Touch* touch);
    void onCardTouchedEnded(eng::Node* card, eng::Touch* touch);
    void onCardDealEnd(eng::Node* card);

    const std::vector<eng::RefPtr<TLMNCard>>& getCards() const { return m_cards; }
    const std::vector<int>& getSelection() const { return m_selected; }
    eng::Menu* getMenu() const { return m_menu; }

private:
    int indexOf(const TLMNCard* card) const;

    // A card's position in this list is its index everywhere in the class; addCard keeps the size
    // within kCapacity.
    std::vector<eng::RefPtr<TLMNCard>> m_cards;
    // Indices into m_cards in the order they were selected, without repeats. Clear it whenever
    // cards leave or move within m_cards.
    std::vector<int> m_selected;
    // Set by init; onEnter and onExit use it without a check, so init must have succeeded before
    // them.
    eng::Menu* m_menu = nullptr;
    eng::Rect m_touchRect;
    eng::Vec2 m_touchPoint;
    int m_cardIndex = -1;
};
