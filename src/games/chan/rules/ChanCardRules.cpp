/*
 * Derives a card's face, number, property, colour and picture from its identity by arithmetic
 * alone. Identity 77, for example, is face 19, with number 21 / 3 = 7, property 21 % 3 = 0 and
 * colour 2.
 */
#include "games/chan/rules/ChanCardRules.h"

int ChanCardRules::getCardId(int identity) {
    return isCard(identity) ? identity >> 2 : kBack;
}

int ChanCardRules::getNumber(int identity) {
    return isCard(identity) ? (getCardId(identity) + 2) / 3 : 9;
}

int ChanCardRules::getProperty(int identity) {
    return isCard(identity) ? (getCardId(identity) + 2) % 3 : 3;
}

int ChanCardRules::getCardColor(int identity) {
    switch (getCardId(identity)) {
        case 0:
        case 19:
        case 20:
        case 22:
        case 23:
            return 2;
        default:
            return 1;
    }
}

bool ChanCardRules::isChan(int a, int b) {
    // The isCard() checks matter: two backs would otherwise match, both having number 9 and
    // property 3.
    return isCard(a) && isCard(b) && getNumber(a) == getNumber(b) && getProperty(a) == getProperty(b);
}

bool ChanCardRules::isCa(int a, int b) {
    return isCard(a) && isCard(b) && getNumber(a) == getNumber(b) && getProperty(a) != getProperty(b);
}

std::string ChanCardRules::imageName(int identity) {
    const int face = isCard(identity) ? getCardId(identity) : 25;
    return "contentChan/card_" + std::to_string(face) + ".png";
}
