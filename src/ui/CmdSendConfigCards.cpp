/*
 * Builds the card list for a layout request and writes it as a count followed by the ids; the
 * caller must pack after putData.
 */
#include "ui/CmdSendConfigCards.h"

#include "engine/base/Log.h"
#include "ui/TestDeck.h"

CmdSendConfigCards::CmdSendConfigCards() : CPacket(1000) {
    commandId = kCommand;
}

CmdSendConfigCards::CmdSendConfigCards(std::vector<int> ids) : CmdSendConfigCards() {
    cards = std::move(ids);
}

std::vector<int> CmdSendConfigCards::builtInList(int n) {
    static const int kLengths[16] = {28, 28, 28, 28, 28, 28, 28, 37, 37, 19, 28, 16, 18, 18, 36, 21};
    // Checked before n indexes kLengths.
    if (n < 0 || n > 15) return {};
    if (n == 0) return TestDeck::build({0, 1, 27, 4, 3, 29, 8, 5, 31}, kLengths[0], n);
    // List 11 is fixed; its 16 ids match kLengths[11], which this branch does not read.
    if (n == 11) return {0, 12, 4, 16, 8, 1, 13, 5, 17, 9, 31, 32, 33, 34, 35, 36};
    return TestDeck::build({}, kLengths[n], n);
}

void CmdSendConfigCards::setCards(int n) {
    cards = builtInList(n);
}

void CmdSendConfigCards::putData() {
    buffer.putShort(static_cast<int>(cards.size()));
    for (int id : cards) {
        ENG_LOGD("CardId %d", id);
        buffer.putInt(id);
    }
}
