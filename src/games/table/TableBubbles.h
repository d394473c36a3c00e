#pragma once

namespace eng {
class Node;
}

// The floating mini-game buttons as a table uses them. The mini-game screens install the real
// buttons; until they do, a table shows none.
class TableBubbles {
public:
    virtual ~TableBubbles() = default;

    // The installed buttons, or the silent ones.
    static TableBubbles* get();
    // Not owned; null restores the silent ones.
    static void install(TableBubbles* bubbles);

    // Moves the Tai Xiu button (and the Mini Poker one) onto the table view, in table mode.
    virtual void addToTable(eng::Node* view, bool withMiniPoker) {
        (void)view;
        (void)withMiniPoker;
    }
    // Table (true) or lobby (false) look of both buttons.
    virtual void setInGame(bool inGame) { (void)inGame; }
};
