/*
 * Reads a short and three ints in wire order, so the fields must not be reordered.
 */
#include "games/bacaynguhanh/BaCayNguHanhReceiveJackPot.h"

namespace bcnh {

bool BaCayNguHanhReceiveJackPot::readData() {
    parseHeader();
    door = buffer.getShort();
    amount = buffer.getInt();
    jackpot = buffer.getInt();
    gold = buffer.getInt();
    return !readFailed();
}

}  // namespace bcnh
