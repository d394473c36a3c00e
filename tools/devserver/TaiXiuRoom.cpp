/*
 * Runs a dice betting game without doing any I/O itself: calls take a connection id and return the
 * frames to send. tick is the only clock; it moves the game between betting and result through
 * finishBetting and startGame, while onClientFrame answers requests and takes bets in between.
 * Players, totals and history are shared by these calls with no locking, so the calls must not
 * overlap. One seeded generator supplies both the dice and the made-up opening totals, so adding,
 * dropping or reordering a draw changes the games that follow.
 */
#include "TaiXiuRoom.h"

#include <algorithm>

#include "com/security/network/MessageBuffer.h"

namespace devserver {

namespace {

void putBytes(MessageBuffer& b, const std::vector<int8_t>& v, bool longCount = false) {
    if (longCount)
        b.putInt(static_cast<int32_t>(v.size()));
    else
        b.putShort(static_cast<int>(v.size()));
    for (int8_t x : v) b.putByte(x);
}

constexpr size_t kKeptGames = 100;
constexpr size_t kKeptRows = 30;

}  // namespace

// m_random takes its seed from m_options, not from the moved-from parameter, which works because
// m_options is declared first in the class.
TaiXiuRoom::TaiXiuRoom(TaiXiuRoomOptions options) : m_options(std::move(options)), m_random(m_options.seed) {
    for (int i = 0; i < m_options.seededGames; ++i) {
        std::uniform_int_distribution<int> die(1, 6);
        rollHistory({static_cast<int8_t>(die(m_random)), static_cast<int8_t>(die(m_random)),
                     static_cast<int8_t>(die(m_random))});
    }
    m_game = 1000 + m_options.seededGames;
    std::uniform_int_distribution<int> others(5, 60);
    m_totals[0] = 1000LL * others(m_random);
    m_totals[1] = 1000LL * others(m_random);
    m_bettors[0] = others(m_random) / 5;
    m_bettors[1] = others(m_random) / 5;
}

void TaiXiuRoom::rollHistory(const std::vector<int8_t>& dice) {
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        m_dice[i].push_back(dice[static_cast<size_t>(i)]);
        if (m_dice[i].size() > kKeptGames) m_dice[i].erase(m_dice[i].begin());
        sum += dice[static_cast<size_t>(i)];
    }
    // Three dice sum to 3..18: 11 and up gives side 0, 10 and below side 1. finishBetting applies
    // the same test to pick the winner, so the two must change together.
    m_results.push_back(sum > 10 ? 0 : 1);
    if (m_results.size() > kKeptGames) m_results.erase(m_results.begin());
    m_lastDice = dice;
}

// Finds the connection's player or creates one with the default gold. The reference survives other
// players coming and going, as std::map does not move its entries.
TaiXiuRoom::Player& TaiXiuRoom::player(int connection) {
    auto it = m_players.find(connection);
    if (it == m_players.end()) {
        Player p;
        p.gold = m_options.gold;
        it = m_players.emplace(connection, p).first;
    }
    return it->second;
}

int64_t TaiXiuRoom::gold(int connection) const {
    auto it = m_players.find(connection);
    return it == m_players.end() ? m_options.gold : it->second.gold;
}

int64_t TaiXiuRoom::ownBet(int connection, int side) const {
    auto it = m_players.find(connection);
    return it == m_players.end() || side < 0 || side > 1 ? 0 : it->second.bets[side];
}

int TaiXiuRoom::secondsLeft() const {
    const double length = m_phase == Phase::Betting ? m_options.betSeconds : m_options.resultSeconds;
    // Rounds the time left up to a whole second: 29.5 s into a 30 s phase gives int(1.499), so 1.
    // The max keeps an overrun from going negative.
    return std::max(0, static_cast<int>(length - m_elapsed + 0.999));
}

RoomFrame TaiXiuRoom::gameInfo(const Player& p, int turnType) const {
    MessageBuffer b(2048);
    b.putInt(m_game);
    b.putInt(turnType);
    b.putShort(2);
    b.putInt(m_bettors[0]);
    b.putInt(m_bettors[1]);
    b.putShort(2);
    b.putLong(m_totals[0]);
    b.putLong(m_totals[1]);
    putBytes(b, m_results);
    b.putInt(secondsLeft());
    b.putShort(2);
    b.putInt(static_cast<int32_t>(p.bets[0]));
    b.putInt(static_cast<int32_t>(p.bets[1]));
    // Dice are revealed only in the result phase; while betting the array is sent empty, since
    // m_lastDice still holds the previous game's roll.
    putBytes(b, m_phase == Phase::Result ? m_lastDice : std::vector<int8_t>(), true);
    b.putByte(1);
    b.putLong(p.gold);
    b.putByte(m_phase == Phase::Result && m_balanced ? 1 : 0);
    for (const auto& d : m_dice) putBytes(b, d);
    return RoomPackets::frame(kTxGameInfo, b);
}

RoomFrame TaiXiuRoom::turn(int seconds, int turnType) const {
    MessageBuffer b(16);
    b.putInt(seconds);
    b.putInt(turnType);
    return RoomPackets::frame(kTxTurn, b);
}

RoomFrame TaiXiuRoom::overview(int turnType, int seconds) const {
    MessageBuffer b(16);
    b.putInt(seconds);
    b.putInt(turnType);
    // Turn type 2 carries the newest result, so rollHistory must have run before this is called
    // for a finished game; other types send -1.
    b.putByte(turnType == 2 && !m_results.empty() ? m_results.back() : -1);
    return RoomPackets::frame(kTxOverview, b);
}

void TaiXiuRoom::broadcast(const RoomFrame& f, std::vector<Output>& out) const {
    for (const auto& [connection, p] : m_players)
        if (p.registered) out.push_back({connection, f});
}

std::vector<TaiXiuRoom::Output> TaiXiuRoom::onClientFrame(int connection, int16_t command,
                                                          const std::vector<char>& payload) {
    std::vector<Output> out;
    Player& p = player(connection);
    MessageBuffer in(payload.data(), static_cast<int>(payload.size()));
    auto refuse = [&](const std::string& text) {
        MessageBuffer b(256);
        b.putString(text);
        out.push_back({connection, RoomPackets::frame(kTxBetRefused, b)});
    };
    switch (command) {
        case kTxGameInfo:
            p.registered = true;
            out.push_back({connection, gameInfo(p, m_phase == Phase::Betting ? 1 : 2)});
            break;
        case kTxUnregister:
            p.registered = false;
            break;
        case kTxBet: {
            const int32_t amount = in.getInt();
            const int side = in.getByte();
            // Malformed input gets no reply, whereas a well-formed bet that breaks a rule gets a
            // refusal. The amount must be positive here, or a negative one would raise the gold
            // below.
            if (in.failed() || (side != 0 && side != 1) || amount <= 0) return out;  // not a bet
            if (m_phase != Phase::Betting) return refuse("Đã hết thời gian đặt cược"), out;
            if (amount > p.gold) return refuse("Bạn không đủ tiền đặt cược"), out;
            if (p.bets[0] + p.bets[1] + amount > m_options.maxBetPerGame)
                return refuse("Vượt quá hạn mức cược của phiên"), out;
            // Counts a bettor on the first bet per side, so the test has to precede the addition
            // to p.bets. Someone betting on both sides counts in both.
            if (p.bets[side] == 0) ++m_bettors[side];
            // The stake leaves the gold at once; finishBetting later adds back any refund and
            // winnings.
            p.gold -= amount;
            p.bets[side] += amount;
            m_totals[side] += amount;
            out.push_back({connection, gameInfo(p, 1)});
            break;
        }
        case kTxHistory: {
            MessageBuffer b(4096);
            b.putInt(static_cast<int32_t>(p.historyRows.size()));
            for (const auto& row : p.historyRows) b.putBytes(row.data(), static_cast<int>(row.size()));
            out.push_back({connection, RoomPackets::frame(kTxHistory, b)});
            break;
        }
        case kTxChat: {
            in.getInt();
            const std::string text = in.getString();
            if (in.failed() || text.empty()) return out;
            m_chat.emplace_back(m_options.name, text);
            MessageBuffer b(512);
            b.putInt(1);
            b.putInt(m_options.userId);
            b.putString(m_options.name);
            b.putString(text);
            broadcast(RoomPackets::frame(kTxChat, b), out);
            break;
        }
        case kTxChatHistory: {
            MessageBuffer b(4096);
            b.putInt(static_cast<int32_t>(m_chat.size()));
            for (const auto& [name, text] : m_chat) {
                b.putInt(m_options.userId);
                b.putString(name);
                b.putString(text);
            }
            out.push_back({connection, RoomPackets::frame(kTxChatHistory, b)});
            break;
        }
        default:
            break;
    }
    return out;
}

void TaiXiuRoom::finishBetting(std::vector<Output>& out) {
    m_phase = Phase::Result;
    m_elapsed = 0;
    std::uniform_int_distribution<int> die(1, 6);
    const std::vector<int8_t> dice = {static_cast<int8_t>(die(m_random)), static_cast<int8_t>(die(m_random)),
                                      static_cast<int8_t>(die(m_random))};
    const int winner = dice[0] + dice[1] + dice[2] > 10 ? 0 : 1;
    // Balancing: the bigger side is cut to the smaller, its excess handed back pro rata.
    const int bigger = m_totals[0] >= m_totals[1] ? 0 : 1;
    // Say the totals are 50000 and 30000: the excess is 20000, and a 10000 bet on the bigger side
    // gets 10000 * 20000 / 50000 = 4000 back, leaving 6000 at stake. If that side wins it is paid
    // 12000, stake included; if it loses, only the 4000 returns. The division rounds down.
    const int64_t excess = m_totals[bigger] - m_totals[1 - bigger];
    m_balanced = excess > 0;
    const int64_t kept = m_totals[1 - bigger];
    for (auto& [connection, p] : m_players) {
        int64_t refund[2] = {0, 0};
        if (m_totals[bigger] > 0) refund[bigger] = p.bets[bigger] * excess / m_totals[bigger];
        const int64_t stake = p.bets[winner] - refund[winner];
        const int64_t win = stake > 0 ? stake * 2 : 0;
        p.gold += refund[0] + refund[1] + win;
        // The history row has room for one side: the larger bet, side 0 on a tie, or -1 for no
        // bet.
        const int side = p.bets[0] == 0 && p.bets[1] == 0 ? -1 : (p.bets[0] >= p.bets[1] ? 0 : 1);
        MessageBuffer row(256);
        row.putInt(m_game);
        row.putString("27/12/2026");
        row.putString("00:00:00");
        putBytes(row, dice);
        row.putByte(side);
        row.putInt(static_cast<int32_t>(side < 0 ? 0 : p.bets[side]));
        row.putInt(static_cast<int32_t>(side < 0 ? 0 : refund[side]));
        row.putInt(static_cast<int32_t>(side == winner ? win : 0));
        std::vector<char> bytes(row.getData(), row.getData() + row.getPosition());
        if (side >= 0) {
            p.historyRows.insert(p.historyRows.begin(), bytes);
            if (p.historyRows.size() > kKeptRows) p.historyRows.pop_back();
        }
        // This check comes after payout and history, so players who are away or unregistered are
        // still settled and just get no frame.
        if (!p.registered) continue;
        MessageBuffer b(512);
        b.putBytes(bytes.data(), static_cast<int>(bytes.size()));
        b.putLong(p.gold);
        b.putLong(m_totals[0]);
        b.putLong(m_totals[1]);
        out.push_back({connection, RoomPackets::frame(kTxResult, b)});
    }
    // Lowered only after the loop, because each refund divides by the unbalanced total.
    m_totals[bigger] = kept;
    rollHistory(dice);
    broadcast(overview(2, m_options.resultSeconds), out);
}

void TaiXiuRoom::startGame(std::vector<Output>& out) {
    m_phase = Phase::Betting;
    m_elapsed = 0;
    ++m_game;
    std::uniform_int_distribution<int> others(5, 60);
    m_totals[0] = 1000LL * others(m_random);
    m_totals[1] = 1000LL * others(m_random);
    m_bettors[0] = others(m_random) / 5;
    m_bettors[1] = others(m_random) / 5;
    m_balanced = false;
    for (auto& entry : m_players) entry.second.bets[0] = entry.second.bets[1] = 0;
    broadcast(turn(0, 3), out);
    broadcast(turn(m_options.betSeconds, 1), out);
    for (const auto& [connection, p] : m_players)
        if (p.registered) out.push_back({connection, gameInfo(p, 1)});
}

std::vector<TaiXiuRoom::Output> TaiXiuRoom::tick(double seconds) {
    std::vector<Output> out;
    // At most one phase change happens per call, and time past the end is dropped because the new
    // phase starts at zero.
    m_elapsed += seconds;
    if (m_phase == Phase::Betting && m_elapsed >= m_options.betSeconds)
        finishBetting(out);
    else if (m_phase == Phase::Result && m_elapsed >= m_options.resultSeconds)
        startGame(out);
    const int whole = secondsLeft();
    // Sends the countdown once per displayed second however often tick is called; m_lastWhole
    // starts at -1, so the first call always gets through.
    if (whole != m_lastWhole) {
        m_lastWhole = whole;
        broadcast(overview(m_phase == Phase::Betting ? 1 : 2, whole), out);
    }
    return out;
}

void TaiXiuRoom::onLogin(int connection, const std::string& token) {
    if (token.empty()) return;
    for (auto it = m_players.begin(); it != m_players.end(); ++it) {
        // Only a player marked away can be reclaimed; while the token's earlier connection is
        // open, the new one gets its own entry.
        if (it->first == connection || !it->second.away || it->second.token != token) continue;
        // Copied before erase, which invalidates the iterator. The copy replaces whatever this
        // connection held, and registered is cleared so that frames wait until the client asks for
        // game info.
        Player back = it->second;
        back.away = false;
        back.registered = false;
        m_players.erase(it);
        m_players[connection] = back;
        return;
    }
    player(connection).token = token;
}

void TaiXiuRoom::onClosed(int connection) {
    auto it = m_players.find(connection);
    if (it == m_players.end()) return;
    if (it->second.token.empty()) {
        m_players.erase(it);
        return;
    }
    it->second.registered = false;
    it->second.away = true;
}

}  // namespace devserver
