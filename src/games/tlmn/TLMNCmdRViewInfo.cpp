/*
 * Reads four lists in wire order, flags with item size 1 and the rest with 4; a failure leaves the
 * later lists as they were.
 */
#include "games/tlmn/TLMNCmdRViewInfo.h"

#include "games/table/TableListReads.h"

bool TLMNCmdRViewInfo::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 4, cardsInHand, tableread::readIntItem)) return false;
    if (!tableread::readShortList(buffer, 4, ranks, tableread::readIntItem)) return false;
    if (!tableread::readShortList(buffer, 4, lastCards, tableread::readIntItem)) return false;
    return !readFailed();
}
