#include "minigames/minipoker/MP_ReceiveRank.h"

#include "com/security/network/CmdReadHelpers.h"

bool MP_ReceiveRank::readData() {
    parseHeader();
    int n = buffer.getShort();
    // hidden, bet, won, empty text, card count, empty name
    if (readFailed() || !cmdread::countFits(buffer, n, 4 + 4 + 8 + 2 + 2 + 2)) return false;
    rows.clear();
    for (int i = 0; i < n; ++i) {
        st_MP_Rank row;
        row.hidden = buffer.getInt();
        row.bet = buffer.getInt();
        row.won = buffer.getLong();
        row.text = buffer.getString();
        // The card count comes before the name, the cards after it.
        int cards = buffer.getShort();
        row.name = buffer.getString();
        if (readFailed() || !cmdread::readBytes(buffer, cards, row.cards)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}
