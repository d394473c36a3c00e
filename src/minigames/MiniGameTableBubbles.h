#pragma once

#include "games/table/TableBubbles.h"

// The floating mini-game buttons as the tables place them: the Tai Xiu bubble, and the Mini
// Poker one where the table's game enables it.
class MiniGameTableBubbles : public TableBubbles {
public:
    static MiniGameTableBubbles* get();

    void addToTable(eng::Node* view, bool withMiniPoker) override;
    void setInGame(bool inGame) override;
};
