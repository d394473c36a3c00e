#pragma once

#include <vector>

#include "engine/sprites/Sprite.h"

// The banner in the middle of the table naming the hand that wins the pot being paid: the kind's
// picture and the rank glyphs of its cards, with the kicker where it matters.
class PokerDescriptionWin : public eng::Sprite {
public:
    static PokerDescriptionWin* create();
    const char* typeName() const override { return "PokerDescriptionWin"; }

    // Draws the banner for a pot and returns the ranks drawn (the board is not used).
    std::vector<int> setCuocWin(int kind, const std::vector<int>& bestCards,
                                const std::vector<int>& boardCards, const std::vector<int>& kickerCards);
    eng::Sprite* getKindImage() const { return m_kind; }

private:
    eng::Sprite* glyph(const char* name, float x, float y, bool centred);

    eng::Sprite* m_kind = nullptr;
};
