/*
 * Replaces the object's own contents with the card ids of a numbered test layout, either a fixed
 * list or one built by TestDeck.
 */
#include "ui/BaCayConfigCards.h"

#include "ui/TestDeck.h"

void BaCayConfigCards::getConfigCards(int n) {
    std::vector<int>& ids = *this;
    // Cleared first, so reusing the object with an unknown number does not keep the previous deck.
    clear();
    if (n == 1) {
        ids = TestDeck::build({3, 10, 22, 33, 34, 35, 42, 41}, 26, n);
    } else if (n == 2 || n == 3) {
        ids = TestDeck::build({}, 28, n);
    } else if (n == 4) {
        assign({2, 3, 1, 34, 35, 32});
    } else if (n == 5) {
        assign({28, 29, 30, 34, 35, 32});
    } else if ((n >= 10 && n <= 17) || n == 21) {
        ids = TestDeck::build({}, 9, n);
    } else if (n >= 18 && n <= 20) {
        ids = TestDeck::build({}, 12, n);
    } else if (n == 22) {
        ids = TestDeck::build({}, 8, n);
    }
}
