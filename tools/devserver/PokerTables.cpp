/*
 * Admits clients to Poker tables and passes later commands on to the room they play in. A join is
 * checked against the level's bounds, then opens a room with its own copy of the options.
 */
#include "PokerTables.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {

namespace {

constexpr int16_t kJoinPoker = 2103;
constexpr int16_t kNotice = 2004;

// The lobby's notice for a buy-in the table cannot take (shown as "not enough gold").
RoomFrame buyInRefused() {
    MessageBuffer b(16);
    b.putByte(7);
    b.putLong(0);
    RoomFrame f;
    f.command = kNotice;
    f.payload.assign(b.getData(), b.getData() + b.getPosition());
    return f;
}

}  // namespace

PokerTables::PokerTables(std::vector<int64_t> bets, PokerRoomOptions options)
    : RoomTables(std::move(options)), m_bets(std::move(bets)) {}

// A join is taken from any connection, but the 3000 range only from one that already has a room.
bool PokerTables::handles(int connection, int16_t command) {
    if (command == kJoinPoker) return true;
    return command >= 3000 && command <= 3999 && m_tables.playing(connection) != nullptr;
}

std::vector<PokerTables::Output> PokerTables::onFrame(int connection, int16_t command,
                                                      const std::vector<char>& payload) {
    std::vector<Output> out;
    const std::string* token = m_tables.player(connection);
    if (!token) return out;
    if (command != kJoinPoker) {
        play(connection, command, payload, out);
        return out;
    }
    MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
    const int level = b.getByte();
    const int64_t buyIn = b.getInt();
    const bool autoTopUp = b.getByte() == 1;
    // The level is checked before it indexes m_bets, which also rules out an empty list before
    // front() is used below.
    if (b.failed() || level < 0 || level >= static_cast<int>(m_bets.size()) || busy(*token)) {
        out.push_back({connection, buyInRefused()});
        return out;
    }
    // The bounds grow with the level as the bet configuration's "minbuy" and "maxbuy" do: the
    // options hold the first level's.
    const int64_t bet = m_bets[static_cast<size_t>(level)];
    // With bets of 200 and 1000, the second level scales by 5, so a minBuy of 2000 becomes 10000.
    // A bet that is no multiple keeps the bounds unscaled.
    const int64_t scale = m_bets.front() > 0 && bet % m_bets.front() == 0 ? bet / m_bets.front() : 1;
    const int64_t minBuy = m_options.minBuy * scale;
    const int64_t maxBuy = m_options.maxBuy * scale;
    // The gold check keeps the room's remaining gold from starting below zero.
    if (buyIn < minBuy || buyIn > maxBuy || buyIn > m_options.client.gold) {
        out.push_back({connection, buyInRefused()});
        return out;
    }
    PokerRoomOptions o = m_options;
    o.bet = bet;
    o.minBuy = minBuy;
    o.maxBuy = maxBuy;
    o.buyIn = buyIn;
    o.autoTopUp = autoTopUp;
    open(*token, connection, std::move(o), out);
    return out;
}

}  // namespace devserver
