#pragma once

namespace eng {
class Node;
}

// The win and lose motion of the spare widgets: the overlay fades in while the sprite squeezes
// and springs back to its width.
class BaCayNguHanhEffect {
public:
    static void effectWinSpr(eng::Node* sprite, eng::Node* overlay);
    static void effectLostSpr(eng::Node* sprite, eng::Node* overlay);
};
