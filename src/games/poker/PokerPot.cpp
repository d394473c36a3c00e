/*
 * Decodes the pots of a showdown from the message buffer. Fields are read strictly in wire order,
 * and a failed list read makes the whole read fail.
 */
#include "games/poker/PokerPot.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

namespace pokerread {

namespace {

// chair, money, chips, card count
constexpr int kPlayerPotBytes = 2 + 8 + 8 + 2;

bool readPlayerPot(MessageBuffer& b, PlayerPot& w) {
    w.chair = b.getShort();
    w.money = b.getLong();
    w.tableChips = b.getLong();
    return readCards(b, PokerTable::kBestCards, w.cards);
}

}  // namespace

bool readCards(MessageBuffer& b, int maxCards, std::vector<int>& out) {
    if (!tableread::readShortList(b, 2, out, tableread::readShortItem)) return false;
    // A list longer than the caller allows is refused, not cut short.
    if (out.size() > static_cast<size_t>(maxCards)) return false;
    for (int& id : out) id = tableread::cardOrFaceDown(id, PokerTable::kFaceDownCard);
    return true;
}

bool readPotSummary(MessageBuffer& b, bool reconnection, PokerPotSummary& out) {
    out.total = b.getLong();
    out.summaryTime = b.getInt();
    out.secondsPerPot = b.getInt();
    // The smallest pot has empty lists: 4 bytes for kind and winner count on a reconnection,
    // otherwise 16 with amount, index and kicker count.
    const int minPotBytes = reconnection ? 2 + 2 : 2 + 8 + 2 + 2 + 2;
    int place = 0;
    return tableread::readShortList(b, minPotBytes, out.pots, [&](MessageBuffer& mb, PokerPot& pot) {
        pot.handKind = mb.getShort();
        if (reconnection) {
            pot.potIndex = place++;
        } else {
            pot.amount = mb.getLong();
            pot.potIndex = mb.getShort();
        }
        if (!tableread::readShortList(mb, kPlayerPotBytes, pot.winners, readPlayerPot)) return false;
        // A reconnection stops here, because reading kickers would consume the next pot's bytes.
        return reconnection || readCards(mb, PokerTable::kBestCards, pot.kickers);
    });
}

}  // namespace pokerread
