#pragma once

#include <vector>

#include "games/tlmn/TLMNOpponentHand.h"

// Another player's seat at a Sam table: the Tien Len opponent's seat with Sam's card places, its
// special plays, the one-card mark, and Sam's penalty cards and places when the hand is shown.
class SAMOpponentHand : public TLMNOpponentHand {
public:
    static SAMOpponentHand* create(TLMNView* view, int location);
    bool init(TLMNView* view, int location);
    const char* typeName() const override { return "SAMOpponentHand"; }

    eng::Vec2 getLocByIndex(int index) const override;
    void throwCard(const std::vector<int>& ids) override;
    void showRank(int rank) override;

protected:
    int maxCards() const override { return 10; }
    TLMNCard* newCard(int id) const override;
    void announcePlay(const std::vector<int>& ids) override;
    std::vector<int> penaltyCards(const std::vector<int>& shown) const override;
    eng::Vec2 revealPlace(int j, int count, float half) const override;
    void penaltyEffect() override;
    void throwToPile(TLMNCard* card, const eng::Vec2& fromWorld, float fromScale) override;
    eng::Vec2 passMarkOffset() const override;
    bool passMarkPausesFirst() const override { return true; }
};
