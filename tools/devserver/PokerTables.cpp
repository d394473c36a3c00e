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
    const bool fits =
        buyIn >= m_options.minBuy && buyIn <= m_options.maxBuy && buyIn <= m_options.client.gold;
    if (b.failed() || level >= static_cast<int>(m_bets.size()) || busy(*token) || !fits) {
        out.push_back({connection, buyInRefused()});
        return out;
    }
    PokerRoomOptions o = m_options;
    o.bet = m_bets[static_cast<size_t>(level)];
    o.buyIn = buyIn;
    o.autoTopUp = autoTopUp;
    open(*token, connection, std::move(o), out);
    return out;
}

}  // namespace devserver
