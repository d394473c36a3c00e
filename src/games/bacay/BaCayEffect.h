#pragma once

namespace eng {
class Node;
}

// The pop of a seat's win or lose picture: the overlay fades in from transparent while the
// picture's width springs from a tenth through 1.2, 0.8 and 1.1 back to its own.
class BaCayEffect {
public:
    static void effectWinSpr(eng::Node* sprite, eng::Node* overlay);
    static void effectLostSpr(eng::Node* sprite, eng::Node* overlay) { effectWinSpr(sprite, overlay); }
};
