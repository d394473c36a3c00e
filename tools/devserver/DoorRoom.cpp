/*
 * Runs a single-player, house-banked door table as a timed state machine that alternates between
 * betting and results until it closes. Client frames change the stakes, the gold and the leaving
 * flag, while tick() moves the clock, draws results, pays out and opens the next round. Both hand
 * back the frames to send, in the order the client should see them. Gold is taken when a bet is
 * placed, so a payout later credits stake and winnings together. Bets stay in place through the
 * results phase and are cleared when the next round starts, which lets join() report them to a
 * returning player.
 */
#include "DoorRoom.h"

#include <algorithm>
#include <cmath>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

constexpr int kFaces = 6;
constexpr size_t kHistoryRounds = 20;
// Small xoc dia doors: 0 four red, 1 four black, 2 three red, 3 three black; 5 even, 6 odd.
constexpr int kXocDoors[] = {0, 1, 2, 3, 5, 6};

// Payout odds of a winning door (the stake comes back on top).
int64_t odds(bool xoc, int door) {
    // Doors below kFaces pay 1 for each die showing them, with the count applied in winnings();
    // doors 6 to 14 pay a flat 8.
    if (!xoc) return door < kFaces ? 1 : 8;  // a face pays once per die showing it
    if (door == 0 || door == 1) return 12;
    if (door == 2 || door == 3) return 3;
    return 1;
}

}  // namespace

DoorRoom::DoorRoom(DoorRoomOptions options)
    : m_options(std::move(options)), m_random(m_options.seed), m_gold(m_options.gold) {
    // A negative join time counts as zero. One beyond the betting time is kept, so the next tick
    // closes the betting.
    m_elapsed = std::max(0.0, m_options.joinElapsed);
}

// Any game name other than XocXoc gets the full range of 15 doors. Callers rely on this check
// before using a client's door as an array index.
bool DoorRoom::isDoor(const std::string& game, int door) {
    if (game == "XocXoc")
        return std::find(std::begin(kXocDoors), std::end(kXocDoors), door) != std::end(kXocDoors);
    return door >= 0 && door < 15;
}

DoorOutcome DoorRoom::xocOutcome(int result) {
    DoorOutcome o{};
    // Indexed by result: four of a colour or two of each gives even (5), three of a colour gives
    // odd (6). Result 2, three red, therefore names doors 2 and 6, while result 4 names door 5
    // alone.
    static const int kBig[] = {5, 5, 6, 6, 5};
    if (result < 0 || result > 4) return o;
    if (result != 4) o[static_cast<size_t>(result)] = 1;
    o[static_cast<size_t>(kBig[result])] = 1;
    return o;
}

// Multiplies the stake by the odds plus one, so the stake is part of the return. A bet of 1000 on
// a face shown by two dice gives 1000 * (1 * 2 + 1) = 3000; on a winning door 6 to 14 it gives
// 9000. A losing door, a door out of range or a stake of zero or less gives 0.
int64_t DoorRoom::winnings(const std::string& game, int door, int64_t amount, const DoorOutcome& outcome) {
    if (door < 0 || door >= 15 || amount <= 0) return 0;
    const int named = outcome[static_cast<size_t>(door)];
    if (named <= 0) return 0;
    const bool xoc = game == "XocXoc";
    const int64_t times = !xoc && door < kFaces ? named : 1;
    return amount * (odds(xoc, door) * times + 1);
}

int64_t DoorRoom::ownBet(int door) const {
    return door >= 0 && door < 15 ? m_bets[static_cast<size_t>(door)] : 0;
}

int DoorRoom::secondsLeft() const {
    const double length = m_phase == Phase::Betting ? m_options.betSeconds : m_options.resultSeconds;
    // Rounds up, so 19.5 seconds left reads as 20 and zero appears only once the phase has run
    // out.
    return std::max(0, static_cast<int>(std::ceil(length - m_elapsed)));
}

// The table has one seat, so the count is 1 when any door holds a stake and 0 otherwise.
int DoorRoom::bettors() const {
    for (int64_t b : m_bets)
        if (b > 0) return 1;
    return 0;
}

RoomFrame DoorRoom::roomInfo() const {
    MessageBuffer b(256);
    b.putInt(m_options.userId);
    b.putInt(m_gold);
    b.putInt(m_options.avatarId);
    b.putString("");
    b.putString(m_options.name);
    b.putInt(secondsLeft());
    b.putInt(m_phase == Phase::Betting ? 0 : 1);
    b.putShort(static_cast<int>(m_options.chips.size()));
    for (int32_t c : m_options.chips) b.putInt(c);
    // The history's layout depends on the game: one bead value per round for xoc dia, a counted
    // list of doors per round otherwise.
    if (xoc()) {
        b.putShort(static_cast<int>(m_xocHistory.size()));
        for (int v : m_xocHistory) b.putShort(v);
    } else {
        b.putShort(static_cast<int>(m_history.size()));
        for (const auto& round : m_history) {
            b.putShort(static_cast<int>(round.size()));
            for (int door : round) b.putShort(door);
        }
    }
    return RoomPackets::frame(kDoorRoomInfo, b);
}

// Doors index the arrays unchecked, so callers must pass numbers from 0 to 14.
void DoorRoom::putDoors(MessageBuffer& b, const std::vector<int>& doors) const {
    b.putShort(static_cast<int>(doors.size()));
    for (int door : doors) {
        b.putInt(door);
        b.putInt(static_cast<int32_t>(m_totals[static_cast<size_t>(door)]));
        b.putInt(static_cast<int32_t>(m_bets[static_cast<size_t>(door)]));
    }
}

RoomFrame DoorRoom::betEcho(int32_t amount, const std::vector<int>& doors) const {
    MessageBuffer b(128);
    // The user id is a long here but an int in tableInfo() and roomInfo(); the widths are part of
    // each frame's layout.
    b.putLong(m_options.userId);
    b.putInt(m_gold);
    b.putInt(amount);
    b.putInt(bettors());
    putDoors(b, doors);
    return RoomPackets::frame(kDoorBet, b);
}

RoomFrame DoorRoom::tableInfo(const std::vector<int>& doors) const {
    MessageBuffer b(128);
    b.putInt(m_options.userId);
    b.putInt(m_gold);
    b.putInt(0);
    b.putInt(m_session);
    b.putInt(bettors());
    putDoors(b, doors);
    return RoomPackets::frame(kDoorTableInfo, b);
}

RoomFrame DoorRoom::refuse(const std::string& why) const {
    MessageBuffer b(128);
    b.putString(why);
    // The xoc dia refusal also says whether x2 may still be pressed.
    if (xoc()) b.putByte(bettors() > 0 ? 1 : 0);
    return RoomPackets::frame(kDoorBetRefused, b);
}

std::vector<RoomFrame> DoorRoom::join() {
    m_connected = true;
    std::vector<RoomFrame> out{roomInfo()};
    std::vector<int> doors;
    for (int d = 0; d < 15; ++d)
        if (m_bets[static_cast<size_t>(d)] > 0) doors.push_back(d);
    // The room info carries no stakes, so a player coming back to a round with bets also gets the
    // table info.
    if (!doors.empty()) out.push_back(tableInfo(doors));
    return out;
}

std::vector<RoomFrame> DoorRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    MessageBuffer in(payload.data(), static_cast<int>(payload.size()));
    switch (command) {
        case kDoorBet: {
            const int door = in.getInt();
            const int32_t value = in.getInt();
            // The door is validated before the branches below use it as an index.
            if (in.failed() || !isDoor(m_options.game, door)) {
                out.push_back(refuse("Cửa không hợp lệ"));
            } else if (m_phase != Phase::Betting) {
                out.push_back(refuse("Hết thời gian đặt cược"));
            } else if (std::find(m_options.chips.begin(), m_options.chips.end(), value) ==
                       m_options.chips.end()) {
                // Matching against the offered chips also keeps out zero and negative amounts, as
                // long as the chip list holds none.
                out.push_back(refuse("Mức cược không hợp lệ"));
            } else if (value > m_gold) {
                out.push_back(refuse("Không đủ tiền đặt cược"));
            } else {
                m_gold -= value;
                m_bets[static_cast<size_t>(door)] += value;
                m_totals[static_cast<size_t>(door)] += value;
                out.push_back(betEcho(value, {door}));
            }
            break;
        }
        case kDoorDouble: {
            int64_t total = 0;
            std::vector<int> doors;
            for (int d = 0; d < 15; ++d)
                if (m_bets[static_cast<size_t>(d)] > 0) {
                    total += m_bets[static_cast<size_t>(d)];
                    doors.push_back(d);
                }
            if (m_phase != Phase::Betting || doors.empty()) {
                out.push_back(refuse("Chưa có cược để nhân đôi"));
            } else if (total > m_gold) {
                // Doubling costs as much again as is already staked: with 1000 and 5000 down, 6000
                // must be left. It applies to every staked door or to none.
                out.push_back(refuse("Không đủ tiền nhân đôi"));
            } else {
                m_gold -= static_cast<int32_t>(total);
                for (int d : doors) {
                    // The total grows by the old stake, so this must come before the stake itself
                    // is doubled.
                    m_totals[static_cast<size_t>(d)] += m_bets[static_cast<size_t>(d)];
                    m_bets[static_cast<size_t>(d)] *= 2;
                }
                out.push_back(betEcho(static_cast<int32_t>(total), doors));
            }
            break;
        }
        case kDoorCancel: {
            // A cancel outside betting is ignored without a refusal, and the stakes stand.
            if (m_phase != Phase::Betting) break;
            std::vector<int> doors;
            for (int d = 0; d < 15; ++d) {
                int64_t& bet = m_bets[static_cast<size_t>(d)];
                if (bet <= 0) continue;
                m_gold += static_cast<int32_t>(bet);
                m_totals[static_cast<size_t>(d)] -= bet;
                bet = 0;
                // The door is listed after its stake is zeroed, so the table info shows the client
                // a 0 for each door it cancelled.
                doors.push_back(d);
            }
            if (!doors.empty()) out.push_back(tableInfo(doors));
            break;
        }
        case kDoorLeave: {
            // A second request withdraws the first. The flag takes effect in tick() when the
            // results phase ends, so the current round is still played and paid.
            m_leaving = !m_leaving;
            MessageBuffer b(4);
            b.putByte(m_leaving ? 1 : 0);
            out.push_back(RoomPackets::frame(kDoorLeave, b));
            break;
        }
        default:
            break;
    }
    return out;
}

void DoorRoom::startRound(std::vector<RoomFrame>& out) {
    ++m_session;
    m_phase = Phase::Betting;
    m_elapsed = 0;
    m_bets.fill(0);
    m_totals.fill(0);
    MessageBuffer b(64);
    b.putInt(m_session);
    b.putInt(m_options.betSeconds);
    b.putShort(static_cast<int>(m_options.chips.size()));
    for (int32_t c : m_options.chips) b.putInt(c);
    out.push_back(RoomPackets::frame(kDoorRoundStart, b));
}

void DoorRoom::finishBetting(std::vector<RoomFrame>& out) {
    m_phase = Phase::Results;
    m_elapsed = 0;
    m_outcome.fill(0);
    MessageBuffer result(128);
    if (xoc()) {
        int red = 0;
        for (int i = 0; i < 4; ++i) red += static_cast<int>(m_random() % 2);
        // Maps the number of red coins to the result: none is 1 (four black), one is 3 (three
        // black), two is 4, three is 2 (three red) and four is 0 (four red).
        static const int kResultOfRed[] = {1, 3, 4, 2, 0};
        m_xocResult = kResultOfRed[red];
        m_outcome = xocOutcome(m_xocResult);
        // The bead is 1 for an odd number of reds and 0 for an even one, matching the odd and even
        // doors.
        m_xocHistory.push_back(red % 2);
        if (m_xocHistory.size() > kHistoryRounds) m_xocHistory.erase(m_xocHistory.begin());
        result.putByte(m_xocResult);
        result.putShort(static_cast<int>(m_xocHistory.size()));
        for (int v : m_xocHistory) result.putShort(v);
    } else {
        std::vector<int> round;
        int pips = 0;
        for (int i = 0; i < 3; ++i) {
            // Taking the remainder of the raw generator value, not a library distribution, makes a
            // seed give the same dice with any standard library.
            const int face = static_cast<int>(m_random() % kFaces);
            ++m_outcome[static_cast<size_t>(face)];
            round.push_back(face);
            pips += face + 1;
        }
        // Folds the dice sum, 3 to 18, onto doors 6 to 14. Sums 3 and 12 both give door 6, 11
        // gives door 14 and 18 gives door 12.
        const int further = kFaces + (pips - 3) % 9;
        m_outcome[static_cast<size_t>(further)] = 1;
        std::sort(round.begin(), round.end());
        round.push_back(further);
        m_history.push_back(round);
        if (m_history.size() > kHistoryRounds) m_history.erase(m_history.begin());
        // The number of named doors precedes the pairs in the frame, so it is counted first: three
        // different faces give 4 entries, a triple gives 2.
        int entries = 0;
        for (int c : m_outcome) entries += c > 0;
        result.putShort(entries);
        for (int d = 0; d < 15; ++d) {
            if (m_outcome[static_cast<size_t>(d)] <= 0) continue;
            result.putInt(d);
            result.putInt(m_outcome[static_cast<size_t>(d)]);
        }
    }
    out.push_back(RoomPackets::frame(kDoorResult, result));

    std::vector<int> doors;
    int64_t staked = 0, returned = 0;
    for (int d = 0; d < 15; ++d) {
        const int64_t bet = m_bets[static_cast<size_t>(d)];
        if (bet <= 0) continue;
        doors.push_back(d);
        staked += bet;
        returned += winnings(m_options.game, d, bet, m_outcome);
    }
    // Without a stake the round ends with the result frame, and no payout follows.
    if (doors.empty()) return;
    m_gold += static_cast<int32_t>(returned);
    MessageBuffer payout(128);
    // The net change comes first and may be negative, whereas the per-door amounts below include
    // the stake. With 1000 on a face shown once and 1000 on a losing door, the net is 0 and the
    // winning door reads 2000.
    payout.putInt(static_cast<int32_t>(returned - staked));
    payout.putInt(m_gold);
    payout.putShort(static_cast<int>(doors.size()));
    for (int d : doors) {
        payout.putInt(d);
        payout.putInt(0);
        payout.putInt(
            static_cast<int32_t>(winnings(m_options.game, d, m_bets[static_cast<size_t>(d)], m_outcome)));
    }
    out.push_back(RoomPackets::frame(kDoorPayout, payout));
    // The seat's gold after the round.
    out.push_back(tableInfo({}));
}

std::vector<RoomFrame> DoorRoom::tick(double seconds) {
    std::vector<RoomFrame> out;
    m_elapsed += seconds;
    // One tick may span several phases.
    while (m_phase != Phase::Closed) {
        if (m_phase == Phase::Betting && m_elapsed >= m_options.betSeconds) {
            // The overrun is saved first because finishBetting() and startRound() reset the clock.
            // With 20 and 8 second phases, a 30 second tick from the start of betting ends 2
            // seconds into the next round.
            const double over = m_elapsed - m_options.betSeconds;
            finishBetting(out);
            m_elapsed = over;
        } else if (m_phase == Phase::Results && m_elapsed >= m_options.resultSeconds) {
            const double over = m_elapsed - m_options.resultSeconds;
            // A lost player's round is still settled, but no new round starts: the table closes
            // unless join() came before the results ran out.
            if (m_leaving || !m_connected) {
                m_phase = Phase::Closed;
                if (m_leaving) out.push_back(RoomFrame{kDoorLeft, 0, {}});
                break;
            }
            startRound(out);
            m_elapsed = over;
        } else {
            break;
        }
    }
    // Frames made while nobody is connected are dropped; the changes to gold, history and phase
    // remain, and join() sends the current state.
    if (!m_connected) out.clear();
    return out;
}

}  // namespace devserver
