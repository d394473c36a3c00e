#pragma once

#include <string>

// What a Chan card is from its identity: 100 cards, 25 faces in four copies each. Identities 0..99 are
// cards; 100 is the face-down back, and any other value reads as the back too. The card sprite shows
// what these say.
class ChanCardRules {
public:
    static constexpr int kBack = 100;

    static bool isCard(int identity) { return identity >= 0 && identity < kBack; }
    // identity >> 2, 0..24; 100 for the back.
    static int getCardId(int identity);
    // (face + 2) / 3: face 0 gives 0, faces 1..3 give 1, ... faces 22..24 give 8; 9 for the back.
    static int getNumber(int identity);
    // (face + 2) mod 3: face 0 gives 2, then 0, 1, 2 from face 1; 3 for the back.
    static int getProperty(int identity);
    // 2 for faces 0, 19, 20, 22 and 23, 1 otherwise.
    static int getCardColor(int identity);
    // Same number and same property: two copies of one face, or face 0 with face 0.
    static bool isChan(int a, int b);
    // Same number, different property.
    static bool isCa(int a, int b);
    // "contentChan/card_%d.png" of the face; card_25 for the back.
    static std::string imageName(int identity);
};
