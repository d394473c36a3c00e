/*
 * Reads A's amount before its chair, but B's chair before its amount.
 */
#include "games/tlmn/TLMNCmdRChopMoney.h"

bool TLMNCmdRChopMoney::readData() {
    parseHeader();
    amountA = buffer.getLong();
    chairA = buffer.getByte();
    chairB = buffer.getByte();
    amountB = buffer.getLong();
    return !readFailed();
}
