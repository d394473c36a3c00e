/*
 * Reads the showdown in wire order: pot summary, shown hands, board, then chips by chair, stopping
 * at the first list that fails.
 */
#include "games/poker/CmdReceivePokerSummary.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

bool CmdReceivePokerSummary::readData() {
    parseHeader();
    if (!pokerread::readPotSummary(buffer, false, summary)) return false;
    // Each entry is three shorts, matching the 6 passed as size, and names its own chair, so list
    // position is not the chair.
    const bool shownOk =
        tableread::readShortList(buffer, 6, shownCards, [](MessageBuffer& b, st_PokerShownCards& s) {
            s.chair = b.getShort();
            s.card1 = tableread::cardOrFaceDown(b.getShort(), PokerTable::kFaceDownCard);
            s.card2 = tableread::cardOrFaceDown(b.getShort(), PokerTable::kFaceDownCard);
            return true;
        });
    if (!shownOk) return false;
    if (!pokerread::readCards(buffer, PokerTable::kBoardCards, boardCards)) return false;
    if (!tableread::readShortList(buffer, 8, tableChips, tableread::readLongItem)) return false;
    tableread::keepFirst(tableChips, PokerTable::kChairs);
    return !readFailed();
}
