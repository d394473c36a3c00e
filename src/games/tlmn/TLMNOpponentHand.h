#pragma once

#include <vector>

#include "games/tlmn/TLMNHand.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// Another player's seat: a stack of backs with a card counter, the plays flying from it to the
// pile, and at the end of a hand the cards it still holds, with the penalty cards marked.
class TLMNOpponentHand : public TLMNHand {
public:
    static constexpr int kTagZOrder = 150;

    static TLMNOpponentHand* create(TLMNView* view, int location);
    bool init(TLMNView* view, int location);
    const char* typeName() const override { return "TLMNOpponentHand"; }

    using TLMNHand::onDealCardEnd;
    void arrangeHand() override;
    void addCard(TLMNCard* card, int index) override;
    eng::Vec2 getLocByIndex(int index) const override;
    void onDealCardEnd(eng::Node* card) override;
    void endCard(int count, const std::vector<int>& ids) override;
    void throwCard(const std::vector<int>& ids) override;
    void reload() override;

    // The counter tag with the number of cards still held.
    void showHandCardNum();
    int getLocation() const { return m_location; }
    int getCardCount() const { return m_count; }
    eng::Sprite* getCountTag() const { return m_tag; }
    eng::Label* getCountLabel() const { return m_label; }

protected:
    bool isOwnHand() const override { return false; }
    void announcePlay(const std::vector<int>& ids) override;
    // The cards of a revealed hand to pick out.
    virtual std::vector<int> penaltyCards(const std::vector<int>& shown) const;
    // Where revealed card j of `count` goes; `half` is half a card's width.
    virtual eng::Vec2 revealPlace(int j, int count, float half) const;
    virtual void penaltyEffect();

private:
    void showCount();

    int m_location = 0;
    int m_count = 0;
    eng::Sprite* m_tag = nullptr;
    eng::Label* m_label = nullptr;
};
