/*
 * Reads the refusal in wire order, text before flag, and checks for failure once at the end.
 */
#include "games/bacaynguhanh/BaCayNguHanhReceiveBetFail.h"

namespace bcnh {

bool BaCayNguHanhReceiveBetFail::readData() {
    parseHeader();
    message = buffer.getString();
    flag = buffer.getBool();
    return !readFailed();
}

}  // namespace bcnh
