/*
 * Fills the list with the card ids of a numbered test layout, mostly through TestDeck's stepping
 * walk, after emptying whatever an earlier call left.
 */
#include "ui/TLMNConfigCard.h"

#include "ui/TestDeck.h"

void TLMNConfigCard::getConfigcards(int n) {
    std::vector<int>& ids = *this;
    clear();
    if (n == 1) {
        ids = TestDeck::build({0, 4, 5, 8, 9, 12, 13, 16, 17, 19, 22, 21, 45}, 52, n);
    } else if (n >= 2 && n <= 13) {
        ids = TestDeck::build({}, 52, n);
    } else if (n == 14) {
        ids = TestDeck::build({}, 51, n);
    } else if (n >= 17 && n <= 19) {
        // These three numbers share seed 17, so they give the same 26 ids, starting at 17 * 11 %
        // 52 = 31.
        ids = TestDeck::build({}, 26, 17);
    } else if ((n >= 15 && n <= 26) || n == 29) {
        ids = TestDeck::build({}, 26, n);
    } else if (n == 27) {
        ids = TestDeck::build({}, 39, n);
    } else if (n == 28) {
        assign({5, 6, 7, 8, 19, 34, 25, 13, 36, 42, 0, 20, 49});
    }
}
