/*
 * Replaces the list with the test deck for a layout number; numbers without a branch leave it
 * empty.
 */
#include "ui/MBConfigCards.h"

#include "ui/TestDeck.h"

void MBConfigCards::getConfigCards(int n) {
    // A reference to this same vector, so assigning to ids replaces the object's own contents.
    std::vector<int>& ids = *this;
    clear();
    if (n == 1) {
        // The thirteen cards of suit index 1, ascending.
        for (int id = 0; id < 52; ++id)
            if ((id & 3) == 1) push_back(id);
    } else if (n == 2) {
        for (int id = 0; id < 52; ++id) push_back(id);
    } else if (n == 3) {
        ids = TestDeck::build({46, 27, 24, 39, 23, 31, 29, 30, 16, 12, 8, 4, 0}, 52, n);
    } else if ((n >= 4 && n <= 19) || (n >= 27 && n <= 30)) {
        ids = TestDeck::build({}, 52, n);
    } else if (n == 20) {
        ids = TestDeck::build({3, 16, 11, 15, 19, 23, 27, 31}, 26, n);
    } else if ((n >= 21 && n <= 26) || n == 31) {
        ids = TestDeck::build({}, 26, n);
    }
}
