#include "SamRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "SamBot.h"
#include "TienLenBot.h"
#include "com/security/network/MessageBuffer.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"

namespace devserver {
namespace {

using cardrules::CardSet;

constexpr int kNotPlaying = 255;
constexpr int kSamUnits = 20;     // bets a Sam wins from each player, or a stopped one costs
constexpr int kFrozenUnits = 15;  // bets a player pays who played no card
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

int64_t scaled(int64_t bet, int64_t k) {
    if (bet <= 0 || k <= 0) return 0;
    return bet > kMax / k ? kMax : bet * k;
}

RoomFrame chairFrame(int16_t command, int chair) {
    MessageBuffer b(2);
    b.putByte(chair);
    return RoomPackets::frame(command, b);
}

RoomFrame promptFrame(int seconds) {
    MessageBuffer b(2);
    b.putByte(seconds);
    return RoomPackets::frame(kSamPrompt, b);
}

RoomFrame failedFrame(int declarer, int blocker) {
    MessageBuffer b(2);
    b.putByte(declarer);
    b.putByte(blocker);
    return RoomPackets::frame(kSamFailed, b);
}

// 3028 of a Sam table: int chair, int count, then the ids as a short-counted list.
RoomFrame remainingFrame(int chair, const CardSet& ids) {
    MessageBuffer b(24);
    b.putInt(chair);
    b.putInt(static_cast<int32_t>(ids.size()));
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
    return RoomPackets::frame(kRemainingCards, b);
}

}  // namespace

SamRoom::SamRoom(SamRoomOptions options) : SeatedRoom(options.seed), m_options(std::move(options)) {
    seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000000LL, 1);
}

TableSnapshot SamRoom::snapshot() const {
    TableSnapshot t;
    t.myChair = m_myChair;
    t.roomByte = 1;
    t.bet = m_options.bet;
    t.ownerChair = m_myChair;
    t.ownerUserId = m_options.client.userId;
    t.tableIndex = m_options.tableIndex;
    for (size_t i = 0; i < kChairs; ++i) {
        const Seat& s = m_seats[i];
        t.statuses[i] = s.status;
        if (s.status != 0) t.players[i] = s.player;
        t.passed[i] = s.passed;
        t.cardsInHand[i] = static_cast<int>(s.cards.size());
    }
    t.myCards = m_seats[static_cast<size_t>(m_myChair)].cards;
    t.lastPlay = m_lastPlay;
    t.turnChair = m_turn < 0 ? kNotPlaying : m_turn;
    const double limit = m_declaring ? m_options.declareSeconds : m_options.turnSeconds;
    t.turnSeconds = std::max(0, static_cast<int>(std::ceil(limit - m_elapsed)));
    return t;
}

std::vector<RoomFrame> SamRoom::join() {
    std::vector<RoomFrame> out{RoomPackets::joinSuccess(snapshot())};
    countDown(m_options.autoStartSeconds, RoomPackets::autoStart(m_options.autoStartSeconds), out);
    return out;
}

std::vector<RoomFrame> SamRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    Seat& me = m_seats[static_cast<size_t>(m_myChair)];
    switch (command) {
        case kRoomChatHistory:
            out.push_back(RoomPackets::chatHistoryEmpty());
            break;
        case kStartHand:
            if (m_phase == Phase::Waiting && playerCount() >= 2) startHand(out);
            break;
        case kSamDeclared:
            if (!m_declaring || m_declineSent)
                refuse(kSamDeclared, "no declaration open", out);
            else
                declare(m_myChair, out);
            break;
        case kSamCanceled:
            if (!m_declaring || m_declineSent) {
                refuse(kSamCanceled, "no declaration open", out);
            } else {
                m_declineSent = true;
                out.push_back(chairFrame(kSamCanceled, m_myChair));
            }
            break;
        case kPlay: {
            CardSet ids;
            if (m_phase != Phase::Playing || m_declaring || m_turn != m_myChair) {
                refuse(kPlay, "not the player's turn", out);
            } else if (!RoomPackets::readPlay(payload, ids) || ids.size() > static_cast<size_t>(kHandSize)) {
                refuse(kPlay, "malformed play", out);
            } else if (!holdsEach(me.cards, ids)) {
                refuse(kPlay, "cards not in the hand", out);
            } else {
                const int code = SAMRule::CheckValidCard(m_lastPlay, ids, me.cards);
                if (code == SAMRule::ALLOWED || code == SAMRule::CUT_TWO)
                    applyPlay(m_myChair, ids, out);
                else
                    refuse(kPlay, std::string("play refused: ") + SAMRule::messageKey(code), out);
            }
            break;
        }
        case kPass:
            if (m_phase != Phase::Playing || m_declaring || m_turn != m_myChair)
                refuse(kPass, "not the player's turn", out);
            else if (m_lastPlay.empty())
                refuse(kPass, "the leader cannot pass", out);
            else
                applyPass(m_myChair, out);
            break;
        case kLeaveRoom:
            leaveRoom(out);
            break;
        default:
            break;
    }
    runDue(out);
    return out;
}

std::vector<RoomFrame> SamRoom::reconnect() {
    if (m_phase != Phase::Playing && m_phase != Phase::Results) return {};
    m_connected = true;
    RoomFrame restore = RoomPackets::tableRestore(snapshot());
    // Sam's restore ends with the declare prompt: its seconds plus one, 0 for none.
    const int left = static_cast<int>(std::ceil(m_options.declareSeconds - m_elapsed));
    const bool prompt = m_declaring && !m_declineSent && left > 0;
    restore.payload.back() = 0;
    restore.payload.push_back(static_cast<char>(prompt ? left + 1 : 0));
    return {restore};
}

void SamRoom::fire(std::vector<RoomFrame>& out) {
    m_due = -1;
    switch (m_phase) {
        case Phase::Waiting:
            if (playerCount() >= 2) startHand(out);
            break;
        case Phase::Playing:
            if (m_declaring)
                endDeclaring(out);
            else
                autoMove(out);
            break;
        case Phase::Results:
            endHand(out);
            break;
        case Phase::Closed:
            break;
    }
}

void SamRoom::startHand(std::vector<RoomFrame>& out) {
    const CardSet deck = swapShuffled(m_options.stackedDeck);

    std::array<bool, kChairs> playing{};
    size_t next = 0;
    int leader = -1;
    for (size_t i = 0; i < kChairs; ++i) {
        Seat& s = m_seats[i];
        s.passed = false;
        s.cards.clear();
        if (s.status == 0) continue;
        s.status = 3;
        playing[i] = true;
        s.cards.assign(deck.begin() + static_cast<std::ptrdiff_t>(next),
                       deck.begin() + static_cast<std::ptrdiff_t>(next + kHandSize));
        std::sort(s.cards.begin(), s.cards.end());
        next += kHandSize;
        if (leader < 0 || s.cards.front() < m_seats[static_cast<size_t>(leader)].cards.front())
            leader = static_cast<int>(i);
    }
    if (inHand(m_nextLeader)) leader = m_nextLeader;
    m_leader = leader;
    m_phase = Phase::Playing;
    m_declarer = -1;
    m_declineSent = false;
    m_lastPlay.clear();
    m_lastPlayer = -1;
    m_turn = -1;
    out.push_back(RoomPackets::handStarted(playing, leader, m_options.turnSeconds));
    out.push_back(RoomPackets::myCards(m_seats[static_cast<size_t>(m_myChair)].cards));
    if (m_options.declareSeconds <= 0) {
        beginTurn(leader, true, out);
        return;
    }
    m_declaring = true;
    m_elapsed = 0;
    out.push_back(promptFrame(m_options.declareSeconds));
    m_due = m_options.declareSeconds;
    const int bot = m_options.declaringBot;
    if (inHand(bot) && m_seats[static_cast<size_t>(bot)].bot) declare(bot, out);
}

void SamRoom::declare(int chair, std::vector<RoomFrame>& out) {
    m_declarer = chair;
    out.push_back(chairFrame(kSamDeclared, chair));
    // One declarer: the round is over and the declarer leads.
    m_leader = chair;
    endDeclaring(out);
}

void SamRoom::endDeclaring(std::vector<RoomFrame>& out) {
    m_declaring = false;
    beginTurn(m_leader, true, out);
}

void SamRoom::beginTurn(int chair, bool newLead, std::vector<RoomFrame>& out) {
    if (newLead) {
        m_lastPlay.clear();
        for (Seat& s : m_seats) s.passed = false;
    }
    m_turn = chair;
    m_elapsed = 0;
    out.push_back(RoomPackets::turn(chair, m_options.turnSeconds, newLead));
    m_due = m_seats[static_cast<size_t>(chair)].bot ? m_options.botSeconds : m_options.turnSeconds;
}

int SamRoom::nextActive(int from) const {
    for (int k = 1; k <= kChairs; ++k) {
        const int c = (from + k) % kChairs;
        if (inHand(c) && !m_seats[static_cast<size_t>(c)].passed) return c;
    }
    return -1;
}

void SamRoom::applyPlay(int chair, const CardSet& ids, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    for (int id : ids) s.cards.erase(std::find(s.cards.begin(), s.cards.end(), id));
    out.push_back(RoomPackets::play(ids, chair));
    // A four of a kind on 2s takes a cut from the one who played them.
    if (!m_lastPlay.empty() && m_lastPlayer >= 0 && TienLenBot::isTwos(m_lastPlay) &&
        SAMLogic::IsTuQuy(ids)) {
        const int64_t moved =
            transfer(m_lastPlayer, chair, scaled(m_options.bet, 5 * static_cast<int64_t>(m_lastPlay.size())));
        out.push_back(RoomPackets::chop(moved, m_lastPlayer, chair, moved));
    }
    m_lastPlay = ids;
    m_lastPlayer = chair;
    if (m_declarer >= 0 && chair != m_declarer) {
        finishHand(chair, true, out);
        return;
    }
    if (s.cards.empty()) {
        finishHand(chair, false, out);
        return;
    }
    const int next = nextActive(chair);
    beginTurn(next < 0 ? chair : next, next < 0 || next == chair, out);
}

void SamRoom::applyPass(int chair, std::vector<RoomFrame>& out) {
    m_seats[static_cast<size_t>(chair)].passed = true;
    out.push_back(RoomPackets::pass(chair));
    const int next = nextActive(chair);
    if (next < 0 || next == m_lastPlayer)
        beginTurn(m_lastPlayer, true, out);
    else
        beginTurn(next, false, out);
}

void SamRoom::autoMove(std::vector<RoomFrame>& out) {
    const int chair = m_turn;
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    CardSet play;
    if (s.bot)
        play = SamBot::choosePlay(s.cards, m_lastPlay);
    else if (m_lastPlay.empty())
        play = {*std::min_element(s.cards.begin(), s.cards.end())};
    if (play.empty())
        applyPass(chair, out);
    else
        applyPlay(chair, play, out);
}

void SamRoom::finishHand(int winner, bool blocked, std::vector<RoomFrame>& out) {
    if (blocked)
        out.push_back(failedFrame(m_declarer, winner));
    else if (winner == m_declarer)
        out.push_back(chairFrame(kSamSucceeded, winner));
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && c != winner && !cards(c).empty()) out.push_back(remainingFrame(c, cards(c)));

    std::array<int64_t, kChairs> money{};
    PerChair codes{};
    std::array<bool, kChairs> frozen{};
    codes.fill(kNotPlaying);
    for (int c = 0; c < kChairs; ++c) {
        if (!inHand(c)) continue;
        const size_t i = static_cast<size_t>(c);
        codes[i] = c == winner ? 1 : 2;
        if (c == winner) continue;
        int64_t units = 0;
        if (blocked) {
            // A stopped Sam is the declarer's alone to pay.
            if (c != m_declarer) {
                codes[i] = 7;
                continue;
            }
            units = static_cast<int64_t>(kSamUnits) * (playerCount() - 1);
        } else if (winner == m_declarer) {
            units = kSamUnits;
        } else {
            const CardSet& left = cards(c);
            frozen[i] = left.size() == static_cast<size_t>(kHandSize);
            units = frozen[i] ? kFrozenUnits : static_cast<int64_t>(left.size());
            units += static_cast<int64_t>(SAMLogic::GetListThoiCard(left).size());
        }
        const int64_t paid = transfer(c, winner, scaled(m_options.bet, units));
        money[i] -= paid;
        money[static_cast<size_t>(winner)] += paid;
    }
    m_nextLeader = winner;
    out.push_back(RoomPackets::results(money, codes, frozen));
    m_phase = Phase::Results;
    m_turn = -1;
    m_due = m_options.resultSeconds;
}

void SamRoom::endHand(std::vector<RoomFrame>& out) {
    std::array<int64_t, kChairs> golds{};
    for (size_t i = 0; i < kChairs; ++i) {
        Seat& s = m_seats[i];
        golds[i] = s.status != 0 ? s.player.gold : 0;
        if (s.status == 3) s.status = 1;
        s.cards.clear();
        s.passed = false;
    }
    m_lastPlay.clear();
    m_declarer = -1;
    out.push_back(RoomPackets::handOver(golds));
    // The seats wait for the next deal again; the client counts only waiting seats into a hand.
    if (m_connected && !m_leaveAfterHand) out.push_back(RoomPackets::tableUpdate(snapshot()));
    m_phase = Phase::Waiting;
    m_due = -1;
    if (closeAfterHand(out)) return;
    countDown(m_options.autoStartSeconds, RoomPackets::autoStart(m_options.autoStartSeconds), out);
}

}  // namespace devserver
