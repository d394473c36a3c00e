/*
 * Plays one three-card table on which chair 0 is the client and the other players are bots. Client
 * commands come in through onClientFrame, elapsed time through timedOut; both change the shared
 * m_seats and m_phase and append the frames to send to out. A hand goes from startHand through an
 * optional contest for the bank to deal, betting, cards and settle, and endHand returns the table
 * to waiting. Stakes leave a seat's gold when they are placed, and settle adds the results on top,
 * so the two must stay in step.
 */
#include "BaCayRoom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "com/security/network/MessageBuffer.h"
#include "games/bacay/rules/BaCayMoneyRule.h"

namespace devserver {
namespace {

// kInvite, kChicken, kBet, kAnswer and kShowCard travel both ways, and the payload can differ by
// direction: a bet comes in as an amount and goes out as amount and chair.
enum BaCayCommand : int16_t {
    kViewInfoAsked = 3100,
    kViewInfo = 3101,
    kInvite = 3300,
    kShowCard = 3301,
    kChicken = 3302,
    kBet = 3303,
    kOwnCards = 3304,
    kBetStart = 3305,
    kGold = 3306,
    kAnswer = 3307,
    kSideResults = 3308,
    kRoomInfo = 3309,
    kContest = 3310,
    kResult = 3312,
    kBetError = 3313,
};
constexpr int kNoChair = 255;
constexpr int kHand = 3;

// A hand's strength: three of a rank above everything, then the points.
int strength(const std::vector<int>& cards) {
    if (BaCayRoom::isSap(cards)) return 100 + (cards.front() >> 2);
    return BaCayRoom::points(cards);
}

}  // namespace

BaCayRoom::BaCayRoom(BaCayRoomOptions options) : SeatedRoom(options.seed), m_options(std::move(options)) {
    const int bots = seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000, 1000);
    // Chairs fill from 0, so clamping to the number of bots keeps the bank on an occupied one:
    // with two bots, a bankerChair of 5 becomes 2.
    m_banker = std::clamp(m_options.bankerChair, 0, bots);
}

// Adds the card values and keeps the last digit, with 0 counted as 10, the best plain score. Ids
// 0, 4 and 48 are an ace, a two and a king: 1 + 2 + 10 = 13, so 3 points. A total of 20 gives 10.
int BaCayRoom::points(const std::vector<int>& cards) {
    int sum = 0;
    for (int id : cards) {
        const int rank = id >> 2;  // ace, 2 .. 10, jack, queen, king
        sum += rank < 9 ? rank + 1 : 10;
    }
    const int p = sum % 10;
    return p == 0 ? 10 : p;
}

// The four cards of a rank have neighbouring ids, so dropping the low two bits compares ranks: 8,
// 9 and 11 all give 2.
bool BaCayRoom::isSap(const std::vector<int>& cards) {
    return cards.size() == 3 && std::all_of(cards.begin(), cards.end(), [&](int id) {
               return id >= 0 && id < 52 && id >> 2 == cards.front() >> 2;
           });
}

int64_t BaCayRoom::bet(int chair) const {
    const Seat* s = seat(chair);
    return s ? s->bet : 0;
}

int BaCayRoom::sideBetStatus(int chair) const {
    const Seat* s = seat(chair);
    return s ? s->sideStatus : 0;
}

// The list depends on the chair's gold at this moment, so ask again after a stake was paid.
// botsBet and openCards pick from it without checking, so it must hold at least one level.
std::vector<int64_t> BaCayRoom::levelsFor(int chair) const {
    return BaCayMoneyRule::betLevels(m_options.betCap, m_options.maximumBet, m_options.minimumBet,
                                     m_options.goldDivisor, true, gold(chair));
}

RoomFrame BaCayRoom::roomInfo() const {
    MessageBuffer b(64);
    b.putInt(m_options.maximumBet);
    b.putInt(m_options.minimumBet);
    b.putInt(m_options.betCap);
    b.putInt(m_options.chickenStake);
    b.putByte(m_banker);
    b.putByte(m_options.taxPercent);
    b.putByte(m_options.goldDivisor & 0xFF);
    b.putByte(0);
    b.putByte(static_cast<int>(m_options.sideBetLevels.size()));
    for (int64_t l : m_options.sideBetLevels) b.putLong(l);
    return RoomPackets::frame(kRoomInfo, b);
}

void BaCayRoom::putSeats(MessageBuffer& b) const {
    b.putShort(kChairs);
    for (const Seat& s : m_seats) RoomPackets::putPlayer(b, s.player, s.status != 0 && !s.player.empty());
}

RoomFrame BaCayRoom::joinSuccess() const {
    // The banker owns the table.
    TableSnapshot t = tableHead();
    t.ownerUserId = m_seats[static_cast<size_t>(m_banker)].player.userId;
    return RoomPackets::joinSuccess(t, [this](MessageBuffer& b) {
        putStatuses(b);
        putSeats(b);
    });
}

std::vector<RoomFrame> BaCayRoom::join() {
    std::vector<RoomFrame> out{joinSuccess(), roomInfo()};
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
    return out;
}

RoomFrame BaCayRoom::autoStartFrame() const {
    return RoomPackets::autoStart(1, m_options.autoStartSeconds, -1);
}

// Only the code reaches the client; the text stays in m_refusal. Callers use 1 for a shortage of
// gold or a refused side game and 2 for a bet that is not allowed.
void BaCayRoom::refuse(int code, const std::string& why, std::vector<RoomFrame>& out) {
    m_refusal = why;
    MessageBuffer b(4);
    b.putByte(0);
    b.putByte(code);
    out.push_back(RoomPackets::frame(kBetError, b));
}

std::vector<RoomFrame> BaCayRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    MessageBuffer in(payload.data(), static_cast<int>(payload.size()));
    Seat& me = m_seats[0];
    switch (command) {
        case kRoomChatHistory:
            out.push_back(RoomPackets::chatHistoryEmpty());
            break;
        case kStartHand:
            if (m_phase == Phase::Waiting && isBanker(0)) startHand(out);
            break;
        case kBet: {
            const int64_t amount = in.getLong();
            const std::vector<int64_t> levels = levelsFor(0);
            // A short payload is refused before the amount is looked at. The test on me.bet allows
            // one bet per hand, and the banker places none because the others play against the
            // bank.
            if (in.failed() || m_phase != Phase::Betting || isBanker(0) || me.bet > 0 || !inHand(0)) {
                refuse(2, "no bet now", out);
            } else if (std::find(levels.begin(), levels.end(), amount) == levels.end()) {
                refuse(2, "not a bet level of the table", out);
            } else if (amount > me.player.gold) {
                refuse(1, "not enough gold", out);
            } else {
                placeBet(0, amount, out);
            }
            break;
        }
        case kChicken:
            if (m_phase != Phase::Betting || me.chicken || !inHand(0) ||
                !BaCayMoneyRule::canJoinChicken(me.player.gold, me.bet, m_options.chickenStake, isBanker(0)))
                refuse(1, "the chicken pot is closed or the gold is short", out);
            else
                joinChicken(0, out);
            break;
        case kInvite: {
            const int level = in.getInt();
            const int chair = in.getByte();
            // The order matters: level is tested against 0, 1 and the list's size before it
            // indexes sideBetLevels. A bet already placed is required, and since the banker places
            // none, a client holding the bank cannot invite.
            const bool ok = !in.failed() && m_phase == Phase::Betting && me.bet > 0 && inHand(chair) &&
                            chair != 0 && !isBanker(chair) && (level == 0 || level == 1) &&
                            level < static_cast<int>(m_options.sideBetLevels.size()) &&
                            m_seats[static_cast<size_t>(chair)].sideStatus == 0 &&
                            me.player.gold >= m_options.sideBetLevels[static_cast<size_t>(level)];
            if (!ok) {
                refuse(1, "side bet refused", out);
                break;
            }
            // Bots take every side bet they are offered.
            agreeSideBet(chair, level, out);
            break;
        }
        case kAnswer: {
            const int accept = in.getByte();
            const int chair = in.getInt();
            // Status 2 is a bot's invitation still open. An accept value other than 1 gets the
            // refusal frame and leaves the status at 2; openCards closes it later.
            if (in.failed() || accept != 1 || chair < 1 || chair >= kChairs || m_phase != Phase::Betting ||
                m_seats[static_cast<size_t>(chair)].sideStatus != 2) {
                refuse(1, "no invitation to answer", out);
                break;
            }
            agreeSideBet(chair, m_seats[static_cast<size_t>(chair)].sideLevel, out);
            break;
        }
        case kShowCard:
            if (m_phase == Phase::Cards && inHand(0) && !me.shown) showCards(0, out);
            break;
        case kViewInfoAsked: {
            MessageBuffer b(16);
            b.putByte(0);
            b.putInt(static_cast<int32_t>(m_pot));
            b.putInt(secondsLeft());
            b.putByte(stage());
            out.push_back(RoomPackets::frame(kViewInfo, b));
            break;
        }
        case kLeaveRoom:
            leaveRoom(out);
            break;
        default:
            break;
    }
    runDue(out);
    return out;
}

// Betting and showing cards each run out twice. The first time the bots act and m_due gets the
// rest of the phase; the second time the room moves on. With 15 seconds of betting and bots at 3,
// they act at 3 and the cards open 12 later.
void BaCayRoom::timedOut(std::vector<RoomFrame>& out) {
    switch (m_phase) {
        case Phase::Contest:
            deal(out);
            break;
        case Phase::Betting:
            if (!m_botsActed) {
                botsBet(out);
                m_botsActed = true;
                m_due = std::max(0.0, m_options.betSeconds - m_options.botSeconds);
            } else {
                openCards(out);
            }
            break;
        case Phase::Cards:
            if (!m_botsActed) {
                for (int c = 1; c < kChairs; ++c)
                    if (inHand(c) && m_seats[static_cast<size_t>(c)].bot) showCards(c, out);
                m_botsActed = true;
                m_due = std::max(0.0, m_options.cardSeconds - m_options.botSeconds);
            } else {
                settle(out);
            }
            break;
        default:
            break;
    }
}

void BaCayRoom::startHand(std::vector<RoomFrame>& out) {
    if (playerCount() < 2) return;
    for (Seat& s : m_seats) {
        s.cards.clear();
        s.shown = false;
        s.bet = 0;
        s.chicken = false;
        s.sideStatus = 0;
        s.sideLevel = -1;
        // Status 0 is an empty chair and stays so; everyone else enters the hand with 3, which
        // endHand turns back into 1.
        if (s.status != 0) s.status = 3;
    }
    m_pot = 0;
    ++m_hands;
    // m_hands was raised just above, so the contest takes place only in the room's first hand.
    if (m_options.contestFirst && m_hands == 1) {
        // Every seat draws a card; the highest id takes the bank.
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), m_random);
        MessageBuffer b(64);
        int winner = -1;
        int best = -1;
        std::vector<std::pair<int, int>> draws;
        for (int c = 0; c < kChairs; ++c) {
            if (!inHand(c)) continue;
            // One card per seat, so the number of draws so far is the next deck position. Ids
            // differ, so there are no ties: draws of 17, 40 and 8 give the bank to the second
            // seat.
            const int card = deck[static_cast<size_t>(draws.size())];
            draws.emplace_back(c, card);
            if (card > best) {
                best = card;
                winner = c;
            }
        }
        m_banker = winner;
        b.putByte(winner);
        b.putByte(static_cast<int>(draws.size()));
        for (const auto& d : draws) {
            b.putByte(d.first);
            b.putByte(d.second);
        }
        b.putShort(kChairs);
        for (int c = 0; c < kChairs; ++c) b.putByte(inHand(c) ? 1 : 0);
        out.push_back(RoomPackets::frame(kContest, b));
        m_phase = Phase::Contest;
        m_due = m_options.contestSeconds;
        return;
    }
    deal(out);
}

// Shuffles a full deck anew, so the contest's cards are back in it. Seats in the hand take three
// in a row: positions 0 to 2, then 3 to 5. The frame tells who plays, not the cards.
void BaCayRoom::deal(std::vector<RoomFrame>& out) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), m_random);
    size_t next = 0;
    MessageBuffer b(64);
    b.putInt(0);
    b.putInt(0);
    b.putInt(0);
    b.putShort(kChairs);
    for (int c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        b.putByte(inHand(c) ? 1 : 0);
        if (!inHand(c)) continue;
        s.cards.assign(deck.begin() + static_cast<std::ptrdiff_t>(next),
                       deck.begin() + static_cast<std::ptrdiff_t>(next + kHand));
        next += kHand;
    }
    b.putInt(m_options.betCap);
    out.push_back(RoomPackets::frame(kHandStarted, b));
    openBetting(out);
}

void BaCayRoom::openBetting(std::vector<RoomFrame>& out) {
    MessageBuffer b(8);
    b.putInt(m_options.betSeconds);
    out.push_back(RoomPackets::frame(kBetStart, b));
    m_phase = Phase::Betting;
    m_botsActed = false;
    m_elapsed = 0;
    m_phaseSeconds = m_options.betSeconds;
    m_due = std::min<double>(m_options.botSeconds, m_options.betSeconds);
}

// Makes no checks of its own; callers pick the amount from the chair's levels and call it once per
// hand. The stake leaves the gold here, and settle later adds the change from the money rule.
void BaCayRoom::placeBet(int chair, int64_t amount, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    s.bet = amount;
    s.player.gold -= amount;
    MessageBuffer b(16);
    b.putLong(amount);
    b.putByte(chair);
    out.push_back(RoomPackets::frame(kBet, b));
}

void BaCayRoom::joinChicken(int chair, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    s.chicken = true;
    s.player.gold -= m_options.chickenStake;
    m_pot += m_options.chickenStake;
    MessageBuffer b(16);
    b.putByte(chair);
    b.putLong(m_pot);
    out.push_back(RoomPackets::frame(kChicken, b));
}

// A side bet is always between chair 0 and one other chair, and both pay at once. Status 3 marks
// it as agreed, the only status settle pays out on.
void BaCayRoom::agreeSideBet(int chair, int level, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    const int64_t amount = m_options.sideBetLevels[static_cast<size_t>(level)];
    s.sideStatus = 3;
    s.sideLevel = level;
    s.player.gold -= amount;
    m_seats[0].player.gold -= amount;
    MessageBuffer b(8);
    b.putByte(chair);
    b.putByte(1);
    b.putByte(level);
    out.push_back(RoomPackets::frame(kAnswer, b));
}

void BaCayRoom::botsBet(std::vector<RoomFrame>& out) {
    // One flag does two jobs: it starts as true when bots may not invite, and turns true after the
    // first invitation, so the client gets at most one per hand.
    bool invited = !m_options.botInvites;
    for (int c = 1; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c) || !s.bot) continue;
        if (!isBanker(c)) {
            const std::vector<int64_t> levels = levelsFor(c);
            placeBet(c, levels[m_random() % levels.size()], out);
        }
        // The random draw comes first, so it is used up even when the bot cannot join the pot. The
        // bet is placed before this, because the rule is given both the remaining gold and the
        // bet.
        if (m_random() % 2 == 0 &&
            BaCayMoneyRule::canJoinChicken(s.player.gold, s.bet, m_options.chickenStake, isBanker(c)))
            joinChicken(c, out);
        if (!invited && !isBanker(c) && inHand(0) && !isBanker(0) && !m_options.sideBetLevels.empty()) {
            invited = true;
            s.sideStatus = 2;
            s.sideLevel = 0;
            MessageBuffer b(8);
            b.putInt(0);
            b.putByte(c);
            out.push_back(RoomPackets::frame(kInvite, b));
        }
    }
}

void BaCayRoom::openCards(std::vector<RoomFrame>& out) {
    // A player who did not bet plays at the lowest level.
    for (int c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        if (inHand(c) && !isBanker(c) && s.bet == 0) placeBet(c, levelsFor(c).front(), out);
        // An invitation nobody took up ends here with status 4. Nothing was paid for it yet, so no
        // gold goes back; agreed bets with status 3 stay.
        if (s.sideStatus == 1 || s.sideStatus == 2) {
            s.sideStatus = 4;
            s.sideLevel = -1;
        }
    }
    if (inHand(0)) {
        MessageBuffer b(16);
        b.putShort(kHand);
        for (int id : m_seats[0].cards) b.putByte(id);
        b.putInt(m_options.cardSeconds);
        out.push_back(RoomPackets::frame(kOwnCards, b));
    }
    m_phase = Phase::Cards;
    m_botsActed = false;
    m_elapsed = 0;
    m_phaseSeconds = m_options.cardSeconds;
    m_due = std::min<double>(m_options.botSeconds, m_options.cardSeconds);
}

void BaCayRoom::showCards(int chair, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    s.shown = true;
    MessageBuffer b(16);
    b.putByte(chair);
    b.putShort(kHand);
    for (int id : s.cards) b.putByte(id);
    out.push_back(RoomPackets::frame(kShowCard, b));
}

// The order counts: all hands are shown, then the bets against the bank, the pot and the side bets
// change the gold, and the kGold frames go last so that they carry final balances.
void BaCayRoom::settle(std::vector<RoomFrame>& out) {
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && !m_seats[static_cast<size_t>(c)].shown) showCards(c, out);
    const int tax = m_options.taxPercent;
    Seat& banker = m_seats[static_cast<size_t>(m_banker)];
    const int bankerStrength = strength(banker.cards);
    int64_t bankerNet = 0;
    MessageBuffer rows(128);
    int count = 0;
    for (int c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c) || isBanker(c)) continue;
        const int mine = strength(s.cards);
        const bool won = mine > bankerStrength;
        // The winner's hand sets the multiplier: ten points or three of a rank doubles. A bet of
        // 1000 with 10 points against 8 moves bankerNet by -2000; 7 against 7 is a win for the
        // bank and moves it by +1000.
        const int m = (won ? mine : bankerStrength) >= 10 ? 2 : 1;
        const BaCayMoneyRule::Change change =
            won ? BaCayMoneyRule::playerWon(s.bet, m, tax) : BaCayMoneyRule::playerLost(s.bet, m);
        s.player.gold += change.goldDelta;
        bankerNet += won ? -s.bet * m : s.bet * m;
        rows.putByte(c);
        rows.putByte(won ? 1 : 0);
        rows.putLong(s.bet);
        rows.putInt(points(s.cards));
        rows.putByte(m);
        ++count;
    }
    banker.player.gold += BaCayMoneyRule::bankerShown(bankerNet, tax);

    int chickenWinner = kNoChair;
    // A later chair must be strictly stronger to take the pot, so equal hands leave it with the
    // lowest chair among them.
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && m_seats[static_cast<size_t>(c)].chicken &&
            (chickenWinner == kNoChair || strength(m_seats[static_cast<size_t>(c)].cards) >
                                              strength(m_seats[static_cast<size_t>(chickenWinner)].cards)))
            chickenWinner = c;
    if (chickenWinner != kNoChair)
        m_seats[static_cast<size_t>(chickenWinner)].player.gold +=
            BaCayMoneyRule::chickenWin(m_pot, m_options.chickenStake, tax).goldDelta;

    MessageBuffer b(256);
    b.putByte(chickenWinner);
    b.putLong(m_pot);
    b.putByte(m_banker);
    b.putLong(bankerNet);
    b.putByte(bankerNet >= 0 ? 0 : 1);
    b.putInt(points(banker.cards));
    b.putByte(0);
    b.putByte(count);
    RoomFrame result = RoomPackets::frame(kResult, b);
    // The rows were collected in their own buffer because their count stands ahead of them and is
    // known only after the loop.
    result.payload.insert(result.payload.end(), rows.getData(), rows.getData() + rows.getPosition());
    out.push_back(result);

    std::vector<BaCayMoneyRule::SideBet> sides;
    std::vector<int> sideChairs;
    for (int c = 1; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (s.sideStatus != 3) continue;
        // A tie counts as the client's win here, as the other hand must be strictly stronger.
        sides.push_back({m_options.sideBetLevels[static_cast<size_t>(s.sideLevel)], 1,
                         strength(s.cards) > strength(m_seats[0].cards)});
        sideChairs.push_back(c);
    }
    if (!sides.empty()) {
        const BaCayMoneyRule::SideBetSettlement settled = BaCayMoneyRule::settleSideBets(sides, tax);
        MessageBuffer sb(64);
        sb.putByte(static_cast<int>(sides.size()));
        for (size_t i = 0; i < sides.size(); ++i) {
            sb.putInt(sideChairs[i]);
            sb.putInt(static_cast<int32_t>(sides[i].amount));
            sb.putByte(sides[i].otherWon ? 1 : 0);
            sb.putByte(1);
            m_seats[static_cast<size_t>(sideChairs[i])].player.gold += settled.others[i].goldDelta;
        }
        m_seats[0].player.gold += settled.ownGoldDelta;
        out.push_back(RoomPackets::frame(kSideResults, sb));
    }
    for (int c = 0; c < kChairs; ++c) {
        if (m_seats[static_cast<size_t>(c)].status == 0) continue;
        MessageBuffer g(16);
        g.putByte(c);
        g.putLong(m_seats[static_cast<size_t>(c)].player.gold);
        out.push_back(RoomPackets::frame(kGold, g));
    }
    m_phase = Phase::Results;
    m_elapsed = 0;
    m_phaseSeconds = m_options.resultSeconds;
    m_due = m_options.resultSeconds;
}

// Bets, pot and side statuses stay until startHand clears them. The phase is back to Waiting
// before closeAfterHand and countDown run, so both meet a finished hand.
void BaCayRoom::endHand(std::vector<RoomFrame>& out) {
    for (Seat& s : m_seats) {
        if (s.status == 3) s.status = 1;
        s.cards.clear();
        s.shown = false;
    }
    out.push_back(RoomFrame{kHandOver, 0, {}});
    m_phase = Phase::Waiting;
    m_due = -1;
    if (closeAfterHand(out)) return;
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
}

int BaCayRoom::stage() const {
    switch (m_phase) {
        case Phase::Betting:
            return 2;
        case Phase::Cards:
            return 3;
        case Phase::Results:
            return 4;
        case Phase::Contest:
            return 6;
        default:
            return 0;
    }
}

// Rounds up, so 4.2 seconds left show as 5 and 0 appears only when time is up; an overrun does not
// go negative.
int BaCayRoom::secondsLeft() const {
    return std::max(0, static_cast<int>(std::ceil(m_phaseSeconds - m_elapsed)));
}

std::vector<RoomFrame> BaCayRoom::reconnect() {
    if (m_phase == Phase::Waiting || m_phase == Phase::Closed) return {};
    m_connected = true;
    MessageBuffer b(1024);
    putStatuses(b);
    putSeats(b);
    b.putByte(0);
    b.putLong(m_options.bet);
    b.putInt(m_options.tableIndex);
    b.putByte(1);
    b.putByte(0);
    b.putByte(0);
    b.putByte(0);
    b.putByte(0);
    b.putByte(m_banker);
    b.putByte(stage());
    b.putInt(secondsLeft());
    b.putLong(m_pot);
    int decks = 0;
    for (int c = 0; c < kChairs; ++c) decks += inHand(c) ? 1 : 0;
    b.putByte(decks);
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c)) continue;
        b.putByte(c);
        b.putByte(s.shown ? 1 : 0);
        // Cards go out only for hands already shown. The flag ahead of each optional part tells
        // the reader whether it follows, so flag and part must change together.
        if (s.shown) {
            b.putShort(kHand);
            for (int id : s.cards) b.putByte(id);
        }
        b.putByte(s.bet > 0 ? 1 : 0);
        if (s.bet > 0) b.putLong(s.bet);
        b.putByte(s.chicken ? 1 : 0);
        b.putByte(s.sideStatus);
        b.putInt(s.sideLevel);
    }
    // The client's own hand goes out only from the Cards phase on, in step with openCards; during
    // betting and the contest the count is 0.
    const bool told = m_phase == Phase::Cards || m_phase == Phase::Results;
    b.putShort(told ? kHand : 0);
    if (told)
        for (int id : m_seats[0].cards) b.putByte(id);
    b.putByte(static_cast<int>(m_options.sideBetLevels.size()));
    for (int64_t l : m_options.sideBetLevels) b.putLong(l);
    // The room's money settings follow, as after a join.
    return {RoomPackets::frame(kTableRestore, b), roomInfo()};
}

}  // namespace devserver
