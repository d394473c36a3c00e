/*
 * Suits 1 and 2 give colour 1, suits 3 and 4 colour 0, and no card gives 2.
 */
#include "games/maubinh/rules/MBCardLogic.h"

int MBCardLogic::GetColor() const {
    switch (GetSuit()) {
        case 1:
        case 2:
            return 1;
        case 3:
        case 4:
            return 0;
        default:
            return 2;
    }
}
