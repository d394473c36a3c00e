/*
 * Reads a counted list of bet rows, each through readResultDetail. kMinRow adds up to 23 bytes and
 * must follow that function's layout.
 */
#include "minigames/taixiu/TX_ReceiveHistoryDetails.h"

#include "com/security/network/CmdReadHelpers.h"
#include "minigames/taixiu/TX_ReceiveResultDetail.h"

namespace {
// game, two empty texts, no dice, side, bet, refund, win
constexpr int kMinRow = 4 + 2 + 2 + 2 + 1 + 4 + 4 + 4;
}  // namespace

bool TX_ReceiveHistoryDetails::readData() {
    parseHeader();
    int32_t n = buffer.getInt();
    if (readFailed() || !cmdread::countFits(buffer, n, kMinRow)) return false;
    rows.clear();
    for (int32_t i = 0; i < n; ++i) {
        st_TX_ResultDetail row;
        // One bad row fails the whole packet, though the rows before it stay in the list.
        if (!readResultDetail(buffer, row)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}
