#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class TLMNCard;

// The pile in the middle of the table: the cards of the current round, of which the last play is
// the one a new play must beat.
class TLMNThrowsCard : public eng::Layer {
public:
    static constexpr float kCardScale = 0.6f;

    static TLMNThrowsCard* create();
    const char* typeName() const override { return "TLMNThrowsCard"; }

    // A new round: every card of the round turns grey and face down; both lists empty.
    void newCardTurn();
    // The hand is over: every card leaves the table.
    void newGame();
    int getLastCardSize() const { return static_cast<int>(m_last.size()); }
    // Null outside the last play.
    TLMNCard* getLastCardAt(int index) const;
    // The ids of the last play, in order.
    std::vector<int> getLastCardIds() const;
    int getRoundCardSize() const { return static_cast<int>(m_round.size()); }
    // `count` face-down cards of a restored table's round.
    void pushCard(int count);
    // The last play turns grey and is no longer the play to beat.
    void hideLastCard();
    // The cards become the last play, face up, scattered around the centre.
    void addCards(const std::vector<TLMNCard*>& cards);

private:
    std::vector<eng::RefPtr<TLMNCard>> m_last;
    std::vector<eng::RefPtr<TLMNCard>> m_round;
    int m_zOrder = 0;
};
