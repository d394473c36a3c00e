/*
 * Derives a card's colour from its suit.
 */
#include "games/bacay/rules/BaCayCardLogic.h"

int BaCayCardLogic::GetColor() const {
    const int suit = GetSuit();
    if (suit == 1 || suit == 2) return 1;
    if (suit == 3 || suit == 4) return 0;
    // Reached only by negative ids: -1 gives suit 0.
    return 2;
}
