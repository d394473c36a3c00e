/*
 * Lets the Bau Cua reader take its part first, because the jackpot follows it in the body.
 */
#include "games/bacaynguhanh/BaCayNguHanhReceiveNotifyGameResultDetail.h"

namespace bcnh {

bool BaCayNguHanhReceiveNotifyGameResultDetail::readData() {
    if (!BauCuaReceiveNotifyGameResultDetail::readData()) return false;
    jackpot = buffer.getLong();
    return !readFailed();
}

}  // namespace bcnh
