/*
 * Plays one table of thirteen-card hands from the deal to the settlement and turns the steps into
 * frames for the client. A hand moves through m_phase: startHand deals and arranges the bots, an
 * accepted arrangement or timedOut leads to compareAll, which pays the seats, and endHand clears
 * them for the next count-down. The steps append to one out vector, so the order of the calls is
 * the order of the frames. A seat's cards are kept in slot order, which decides how the hand is
 * rated, so that order must survive until the comparison.
 */
#include "MauBinhRoom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "com/security/network/MessageBuffer.h"
#include "games/maubinh/rules/MBGameRule.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"

namespace devserver {
namespace {

enum : int16_t {
    kMbAutoStart = 3012,
    kMbStartRequest = 3013,
    kMbStart = 3014,
    kMbEnd = 3015,
    kMbReady = 3016,
    kMbUnReady = 3017,
    kMbForceSend = 3018,
    kMbCompareChi = 3019,
    kMbScoop = 3020,
    kMbSummary = 3021,
    kMbReveal = 3023,
    kMbChiIndex = 3025,
    kMbEndCards = 3028,
};

constexpr int kHand = 13;

void putIds(MessageBuffer& b, const std::vector<int>& ids) {
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
}

RoomFrame chairFrame(int16_t command, int chair) {
    MessageBuffer b(4);
    b.putByte(chair);
    return RoomPackets::frame(command, b);
}

RoomFrame emptyFrame(int16_t command) {
    MessageBuffer b(1);
    return RoomPackets::frame(command, b);
}

RoomFrame chairMoney(int16_t command, const std::array<int64_t, kChairs>& money) {
    MessageBuffer b(48);
    b.putShort(kChairs);
    for (int64_t m : money) b.putLong(m);
    return RoomPackets::frame(command, b);
}

// Builds the hand from ids in slot order, one single-card group per id. The order matters: the
// same thirteen cards can be INVALID in one order and valid in another, which botArrangement
// relies on.
MBPlayerCardLogic handOf(const std::vector<int>& ids) {
    MBPlayerCardLogic hand;
    for (int id : ids) {
        MBGroupCardLogic one;
        one.AddCardByID(id);
        hand.AddGroupCard(one);
    }
    hand.ArrangeChi();
    return hand;
}

int kindOf(const std::vector<int>& ids) {
    MBPlayerCardLogic hand = handOf(ids);
    return hand.GetPlayerCardsKind();
}

const MBGroupCardLogic& chiOf(const MBPlayerCardLogic& hand, int chi) {
    return chi == 1 ? hand.chi1() : chi == 2 ? hand.chi2() : hand.chi3();
}

}  // namespace

// The base class is built first, so options.seed is read before options is moved. The body uses
// m_options because the parameter has been moved from by then.
MauBinhRoom::MauBinhRoom(MauBinhRoomOptions options)
    : SeatedRoom(options.seed), m_options(std::move(options)) {
    seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000000LL, 1);
}

bool MauBinhRoom::arranged(int chair) const {
    const Seat* s = seat(chair);
    return s && s->arranged;
}

// Searches by chance: the sorted order is tested first, then a new shuffle on each further
// attempt, up to 400 tests. Sorting makes the result depend on the set of cards and the state of
// random, not on the order dealt. If no test succeeds the sorted order comes back, already found
// INVALID, so callers must be able to take an invalid hand.
std::vector<int> MauBinhRoom::botArrangement(std::vector<int> cards, std::mt19937& random) {
    std::sort(cards.begin(), cards.end());
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (kindOf(cards) != MBPlayerCardLogic::INVALID) return cards;
        std::shuffle(cards.begin(), cards.end(), random);
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Checks only the shape: the mark and the count must both be 13, and reading must stop exactly at
// the end of the payload, so a short or overlong body fails. ids may hold a partial list when this
// returns false. Whether the player holds these cards is checked in onClientFrame.
bool MauBinhRoom::readArrangement(const std::vector<char>& payload, std::vector<int>& ids) {
    MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
    const int mark = b.getByte();
    const int count = b.getShort();
    if (b.failed() || mark != kHand || count != kHand) return false;
    ids.clear();
    for (int i = 0; i < count; ++i) ids.push_back(b.getByte());
    return !b.failed() && b.getPosition() == static_cast<int>(payload.size());
}

std::vector<RoomFrame> MauBinhRoom::join() {
    TableSnapshot t = tableHead();
    for (size_t i = 0; i < kChairs; ++i) {
        t.statuses[i] = m_seats[i].status;
        if (m_seats[i].status != 0) t.players[i] = m_seats[i].player;
    }
    std::vector<RoomFrame> out{RoomPackets::joinSuccess(t)};
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
    return out;
}

RoomFrame MauBinhRoom::autoStartFrame() const {
    return RoomPackets::autoStart(0, m_options.autoStartSeconds, -1);
}

bool MauBinhRoom::allArranged() const {
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && !m_seats[static_cast<size_t>(c)].arranged) return false;
    return true;
}

std::vector<RoomFrame> MauBinhRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    Seat& me = m_seats[static_cast<size_t>(m_myChair)];
    switch (command) {
        case kRoomChatHistory:
            out.push_back(RoomPackets::chatHistoryEmpty());
            break;
        case kMbStartRequest:
            if (m_phase == Phase::Waiting)
                startHand(out);
            else
                refuse(command, "no hand to start now", out);
            break;
        case kMbReady: {
            std::vector<int> ids;
            std::vector<int> mine = me.cards;
            std::sort(mine.begin(), mine.end());
            if ((m_phase != Phase::Arranging && m_phase != Phase::Forcing) || !inHand(m_myChair)) {
                refuse(command, "not arranging", out);
            } else if (!readArrangement(payload, ids)) {
                refuse(command, "malformed arrangement", out);
            } else {
                std::vector<int> sorted = ids;
                std::sort(sorted.begin(), sorted.end());
                // Comparing sorted lists ignores the order but not the copies: a repeated, missing
                // or foreign card makes them differ. With 3, 7, 9 in hand, 9, 3, 7 would match and
                // 9, 9, 7 would not.
                if (sorted != mine) {
                    refuse(command, "cards not in the hand", out);
                } else if (m_phase == Phase::Arranging && kindOf(ids) == MBPlayerCardLogic::INVALID) {
                    // While the clock runs a hand in invalid order is sent back to be set right.
                    refuse(command, "invalid order", out);
                } else {
                    // An INVALID order gets this far only in the Forcing phase; compareAll then
                    // settles it as a whole hand instead of chi by chi.
                    me.cards = ids;
                    me.arranged = true;
                    out.push_back(chairFrame(kMbReady, m_myChair));
                    // The last chair to be ready ends the arranging at once, without waiting for
                    // the clock.
                    if (allArranged()) compareAll(out);
                }
            }
            break;
        }
        case kMbUnReady:
            if (m_phase != Phase::Arranging || !me.arranged) {
                refuse(command, "nothing to take back", out);
            } else {
                me.arranged = false;
                out.push_back(chairFrame(kMbUnReady, m_myChair));
            }
            break;
        case kLeaveRoom:
            leaveRoom(out);
            break;
        default:  // 3107 restored, 3100 view request: nothing to answer
            break;
    }
    return out;
}

void MauBinhRoom::startHand(std::vector<RoomFrame>& out) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    if (wholeDeck(m_options.stackedDeck))
        deck = m_options.stackedDeck;
    else
        std::shuffle(deck.begin(), deck.end(), m_random);
    // next moves on only for occupied chairs, so the deck is dealt without gaps: with only chairs
    // 0 and 2 seated, chair 2 gets deck positions 13 to 25.
    size_t next = 0;
    std::array<bool, kChairs> dealt{};
    for (size_t c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[c];
        s.arranged = false;
        s.kind = MBPlayerCardLogic::ORDINARY;
        s.cards.clear();
        if (s.status == 0) continue;
        s.status = 3;
        dealt[c] = true;
        s.cards.assign(deck.begin() + static_cast<long>(next),
                       deck.begin() + static_cast<long>(next + kHand));
        next += kHand;
    }
    ++m_hands;
    m_phase = Phase::Arranging;
    m_due = m_options.arrangeSeconds;
    m_elapsed = 0;
    MessageBuffer b(64);
    // Only the client's own cards go out here; those of the other chairs follow in compareAll's
    // kMbEndCards frames.
    putIds(b, m_seats[static_cast<size_t>(m_myChair)].cards);
    b.putInt(0);
    b.putInt(m_options.arrangeSeconds);
    b.putShort(kChairs);
    for (bool p : dealt) b.putByte(p ? 1 : 0);
    out.push_back(RoomPackets::frame(kMbStart, b));
    for (int c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        if (!s.bot || !inHand(c)) continue;
        s.cards = botArrangement(s.cards, m_random);
        s.arranged = true;
        out.push_back(chairFrame(kMbReady, c));
    }
}

// Settles the hand pair by pair. Two ORDINARY hands are compared chi by chi, with scoops on top; a
// pair with any other kind is settled as whole hands. The two loops test opposite conditions, so
// no pair is paid in both. The sums gather in total, and gold changes only once, at the end.
void MauBinhRoom::compareAll(std::vector<RoomFrame>& out) {
    const int64_t bet = m_options.bet;
    std::array<MBPlayerCardLogic, kChairs> hands;
    for (int c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c)) continue;
        hands[static_cast<size_t>(c)] = handOf(s.cards);
        s.kind = kindOf(s.cards);
    }
    // Every hand shown to the client, slot order, with its kind.
    for (int c = 0; c < kChairs; ++c) {
        if (!inHand(c) || c == m_myChair) continue;
        MessageBuffer b(32);
        putIds(b, m_seats[static_cast<size_t>(c)].cards);
        b.putByte(0);
        b.putByte(c);
        b.putByte(m_seats[static_cast<size_t>(c)].kind);
        out.push_back(RoomPackets::frame(kMbEndCards, b));
    }
    std::array<int64_t, kChairs> handMoney{};
    std::array<int64_t, kChairs> total{};
    bool special = false;
    bool unusual = false;
    for (int a = 0; a < kChairs; ++a)
        for (int b = a + 1; b < kChairs; ++b) {
            if (!inHand(a) || !inHand(b)) continue;
            const int ka = m_seats[static_cast<size_t>(a)].kind;
            const int kb = m_seats[static_cast<size_t>(b)].kind;
            if (ka == MBPlayerCardLogic::ORDINARY && kb == MBPlayerCardLogic::ORDINARY) continue;
            const std::array<int, 6> r =
                MBGameRule::SoSanhBai(hands[static_cast<size_t>(a)], hands[static_cast<size_t>(b)]);
            // r[4] counts for a and r[5] for b. If they were 6 and 0 at a bet of 100, a would gain
            // 600 and b would lose 600.
            const int64_t gain = (r[4] - r[5]) * bet;
            handMoney[static_cast<size_t>(a)] += gain;
            handMoney[static_cast<size_t>(b)] -= gain;
            unusual = true;
            // special stays false when the only unusual hands are INVALID ones; the reveal frame
            // still goes out then, with 0 as its first byte.
            special = special || (ka != MBPlayerCardLogic::INVALID && ka != MBPlayerCardLogic::ORDINARY) ||
                      (kb != MBPlayerCardLogic::INVALID && kb != MBPlayerCardLogic::ORDINARY);
        }
    if (unusual) {
        MessageBuffer b(48);
        b.putByte(special ? 1 : 0);
        b.putShort(kChairs);
        for (int64_t m : handMoney) b.putLong(m);
        out.push_back(RoomPackets::frame(kMbReveal, b));
    }
    for (size_t c = 0; c < kChairs; ++c) total[c] += handMoney[c];

    // Chi by chi between the hands in valid order.
    std::array<std::array<int, kChairs>, kChairs> wins{};
    for (int chi = 1; chi <= 3; ++chi) {
        out.push_back(chairFrame(kMbChiIndex, chi));
        for (int a = 0; a < kChairs; ++a)
            for (int b = a + 1; b < kChairs; ++b) {
                if (!inHand(a) || !inHand(b)) continue;
                if (m_seats[static_cast<size_t>(a)].kind != MBPlayerCardLogic::ORDINARY ||
                    m_seats[static_cast<size_t>(b)].kind != MBPlayerCardLogic::ORDINARY)
                    continue;
                const int outcome = MBGameRule::SoSanhChi(chiOf(hands[static_cast<size_t>(a)], chi),
                                                          chiOf(hands[static_cast<size_t>(b)], chi));
                total[static_cast<size_t>(a)] += outcome * bet;
                total[static_cast<size_t>(b)] -= outcome * bet;
                // Wins are counted per direction, because the scoop step needs to know who beat
                // whom. An outcome of 0 pays nothing and counts for neither chair.
                if (outcome == 1) ++wins[static_cast<size_t>(a)][static_cast<size_t>(b)];
                if (outcome == -1) ++wins[static_cast<size_t>(b)][static_cast<size_t>(a)];
                MessageBuffer m(16);
                m.putLong(bet);
                m.putByte(chi);
                m.putByte(a);
                m.putByte(b);
                // The mask lets a negative outcome fit in one byte: -1 is sent as 255.
                m.putByte(outcome & 0xFF);
                out.push_back(RoomPackets::frame(kMbCompareChi, m));
            }
    }
    out.push_back(chairFrame(kMbChiIndex, 4));
    {
        MessageBuffer m(16);
        m.putLong(0);
        m.putByte(4);
        m.putByte(0);
        m.putByte(0);
        m.putByte(0);
        out.push_back(RoomPackets::frame(kMbCompareChi, m));
    }
    // A chair that wins all three chi against another takes three more from it.
    for (int a = 0; a < kChairs; ++a) {
        // A count of 3 means a won chi 1, 2 and 3 against b and already took 3 bets there, so the
        // scoop brings the pair to 6 bets, or 600 at a bet of 100. scooped lists what each loser
        // pays as a positive amount.
        std::array<int64_t, kChairs> scooped{};
        bool any = false;
        for (int b = 0; b < kChairs; ++b)
            if (a != b && wins[static_cast<size_t>(a)][static_cast<size_t>(b)] == 3) {
                scooped[static_cast<size_t>(b)] = 3 * bet;
                total[static_cast<size_t>(a)] += 3 * bet;
                total[static_cast<size_t>(b)] -= 3 * bet;
                any = true;
            }
        if (!any) continue;
        RoomFrame f = chairMoney(kMbScoop, scooped);
        // The winner's chair goes behind the money list, since chairMoney writes only the amounts.
        MessageBuffer tail(4);
        tail.putInt(a);
        f.payload.insert(f.payload.end(), tail.getData(), tail.getData() + tail.getPosition());
        out.push_back(f);
    }
    for (size_t c = 0; c < kChairs; ++c) {
        Seat& s = m_seats[c];
        if (s.status != 3) continue;
        // Nobody pays more than they hold.
        if (total[c] < 0 && -total[c] > s.player.gold) total[c] = -s.player.gold;
        s.player.gold += total[c];
    }
    // Stored after the cap above, so lastChanges and the summary frame give the amounts really
    // added to gold.
    m_changes = total;
    out.push_back(chairMoney(kMbSummary, total));
    m_phase = Phase::Results;
    m_due = m_options.resultSeconds;
}

void MauBinhRoom::endHand(std::vector<RoomFrame>& out) {
    out.push_back(emptyFrame(kMbEnd));
    for (Seat& s : m_seats) {
        if (s.status == 3) s.status = 1;
        s.cards.clear();
        s.arranged = false;
    }
    // When this returns true, the phase must not go back to Waiting and no new count-down may
    // start.
    if (closeAfterHand(out)) return;
    m_phase = Phase::Waiting;
    m_due = -1;
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
}

// The first expiry gives a connected client that has not arranged one more chance to send. The
// change to Forcing makes the next expiry fall through to compareAll, so the wait happens once per
// hand. A lost client gets no extra wait.
void MauBinhRoom::timedOut(std::vector<RoomFrame>& out) {
    if (m_phase == Phase::Arranging && m_connected && !m_seats[static_cast<size_t>(m_myChair)].arranged) {
        out.push_back(emptyFrame(kMbForceSend));
        m_phase = Phase::Forcing;
        m_due = m_options.forceSeconds;
        return;
    }
    // The client's cards count as dealt when it said nothing.
    compareAll(out);
}

std::vector<RoomFrame> MauBinhRoom::reconnect() {
    if (m_phase != Phase::Arranging && m_phase != Phase::Forcing && m_phase != Phase::Results) return {};
    m_connected = true;
    MessageBuffer b(512);
    putStatuses(b);
    putPlayers(b);
    const bool arranging = m_phase != Phase::Results;
    // Only the Arranging phase has time left to report; Forcing and Results give 0. The seconds
    // are rounded up and capped at 255, so 42.3 is sent as 43.
    const double left = arranging && m_phase == Phase::Arranging ? std::max(0.0, m_due) : 0;
    putTableState(b, static_cast<int>(std::ceil(std::min(left, 255.0))), arranging ? 1 : 2);
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putByte(s.arranged ? 1 : 0);
    b.putShort(kChairs);
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (c == m_myChair || !arranging) {
            putIds(b, s.cards);
        } else {
            // While hands are still being arranged, the other chairs' cards are sent as 255: the
            // client learns how many there are but not which.
            putIds(b, std::vector<int>(s.cards.size(), 255));
        }
    }
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putInt(arranging ? MBPlayerCardLogic::ORDINARY : s.kind);
    b.putByte(arranging ? 0 : 3);
    return {RoomPackets::frame(kTableRestore, b)};
}

}  // namespace devserver
