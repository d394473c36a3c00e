/*
 * Drives a whole room through its public calls, with no network or real clock: tests send client
 * frames, advance time with tick(), and inspect the frames that come back. Watcher rebuilds the
 * hand from those frames alone and checks the rules as it goes, while clientMove() and playUntil()
 * use what it knows to play the client's side. Each batch of a hand that the client plays on must
 * reach the Watcher in order, or its cards, turn and last play fall behind the room. The tests
 * then compare that picture with the room's own state, covering dealing, refusals, chops, results,
 * reconnecting, leaving and chat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "TableFrames.h"
#include "TienLenBot.h"
#include "TienLenRoom.h"
#include "games/tlmn/rules/TLMNRule.h"

using namespace devserver;
using namespace tablefixture;

namespace {

TienLenRoomOptions quickOptions(const std::string& game, uint32_t seed) {
    TienLenRoomOptions o;
    o.game = game;
    o.seed = seed;
    o.bet = 1000;
    o.tableIndex = 4;
    // With no delay the bots answer inside the call that hands them the turn, so one batch can
    // hold several plays. The result pause of 3 seconds is what the tests step over with tick(3),
    // or with 2.5 and then 0.5.
    o.botSeconds = 0;
    o.resultSeconds = 3;
    return o;
}

// What the client would know from the frames, with the checks every hand must pass: each play
// the server sends is one the rules accept on the round's last play and holds cards never seen.
struct Watcher {
    // The log grows across hands and is not cleared, so a test that wants one batch notes the size
    // beforehand.
    std::vector<int16_t> log;
    std::vector<int> hand;
    std::vector<int> lastPlay;
    std::set<int> seen;
    std::array<bool, kChairs> passed{};
    // Sums the chop money per chair since the Watcher was made. A new hand does not reset it, so a
    // check against starting gold needs a fresh Watcher.
    std::array<int64_t, kChairs> chops{};
    std::array<std::vector<int>, kChairs> remaining;
    int turn = -1;
    int leader = -1;  // of the hand
    int ownPlays = 0;
    // Stays true once results have been seen, even when the next hand starts, so waiting for a
    // second hand's results with the same Watcher would end at once.
    bool results = false;
    Results result;
    std::vector<int64_t> handOver;

    void see(const std::vector<RoomFrame>& frames) {
        for (const RoomFrame& f : frames) {
            log.push_back(f.command);
            auto p = received(f);
            // A failed ASSERT leaves this function but not the test that called it, and the rest
            // of the batch goes unread.
            ASSERT_TRUE(p);
            switch (f.command) {
                case kHandStarted:
                    seen.clear();
                    remaining = {};
                    leader = -1;
                    break;
                case kMyCards:
                    p->buffer.getByte();
                    hand = idBytes(p->buffer);
                    break;
                case kTurn: {
                    const Turn t = readTurn(*p);
                    turn = t.chair;
                    // The first turn after the hand starts names its leader; later turns find the
                    // value set and leave it.
                    if (leader < 0) leader = t.chair;
                    // A new round empties the table, so the next play is judged as a lead, and
                    // chairs that passed are back in.
                    if (t.newRound) {
                        lastPlay.clear();
                        passed = {};
                    }
                    break;
                }
                case kPlay: {
                    const Play play = readPlay(*p);
                    // The check must run before lastPlay is replaced, or the play would be
                    // compared with itself.
                    const int code = TLMNRule::CheckValidCard(lastPlay, play.ids);
                    EXPECT_TRUE(code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO)
                        << "chair " << play.chair;
                    for (int id : play.ids)
                        EXPECT_TRUE(seen.insert(id).second) << "card " << id << " played twice";
                    lastPlay = play.ids;
                    // Chair 0 is the client. Its hand shrinks when the server reports the play and
                    // not when the client sends it, so a refused play costs no cards here and a
                    // play made for an absent client is still counted.
                    if (play.chair == 0) {
                        ++ownPlays;
                        for (int id : play.ids)
                            hand.erase(std::remove(hand.begin(), hand.end(), id), hand.end());
                    }
                    break;
                }
                case kPass:
                    passed[static_cast<size_t>(p->buffer.getInt())] = true;
                    break;
                case kChop: {
                    const Chop c = readChop(*p);
                    // A chop moves money between two chairs and creates none, so the amounts must
                    // be opposite: 2000 for one is -2000 for the other.
                    EXPECT_EQ(c.amountA, -c.amountB);
                    chops[static_cast<size_t>(c.chairA)] += c.amountA;
                    chops[static_cast<size_t>(c.chairB)] += c.amountB;
                    break;
                }
                case kRemainingCards: {
                    const int chair = p->buffer.getInt();
                    // The count comes as an int, and a short lies between it and the cards. The
                    // short is read to reach the ids and its value is not used.
                    const int count = p->buffer.getInt();
                    p->buffer.getShort();
                    for (int i = 0; i < count; ++i)
                        remaining[static_cast<size_t>(chair)].push_back(p->buffer.getByte());
                    break;
                }
                case kResults:
                    results = true;
                    result = readResults(*p);
                    break;
                case kHandOver:
                    handOver = readLongs(*p);
                    break;
                default:
                    break;
            }
            // Catches a frame that is shorter than its reader expects. Commands without a case
            // above are logged with their payload unread.
            EXPECT_FALSE(p->readFailed()) << "command " << f.command;
        }
    }
};

// The client's move on its turn: what a bot would play, as a real player might.
std::vector<RoomFrame> clientMove(TienLenRoom& room, const Watcher& w) {
    // Chooses from the Watcher's view and not from the room, so a hand can be played out only if
    // the frames tell the client enough. An empty choice is sent as a pass.
    const cardrules::CardSet play = TienLenBot::choosePlay(w.hand, w.lastPlay);
    return play.empty() ? room.onClientFrame(kPass, {}) : room.onClientFrame(kPlay, playBody(play));
}

// Plays on (the client as a bot would, the clock in turn-sized steps) until `done`.
template <typename Done>
void playUntil(TienLenRoom& room, Watcher& w, Done done, int steps = 600) {
    // The condition is tested before each step, so nothing is sent if it already holds. The step
    // limit turns a stuck hand into a failed test instead of an endless loop.
    for (int i = 0; i < steps && !done(); ++i) {
        // The turn in the Watcher is the last one announced and can still read 0 after the hand is
        // over, hence the check of the phase. An absent client makes no move either, and its clock
        // runs down in the tick.
        if (w.turn == 0 && room.clientConnected() && room.phase() == TienLenRoom::Phase::Playing)
            w.see(clientMove(room, w));
        else
            w.see(room.tick(1));
    }
    ASSERT_TRUE(done()) << "the hand did not get there";
}

TEST(TienLenRoom, WholeSeededHandPlaysOutToResultsAndTheNextCountDown) {
    struct Row {
        const char* game;
        uint32_t seed;
        int winLose;
    };
    // The two rows cover both ways of settling a hand, and the winLose value selects which set of
    // money checks applies further down.
    for (const Row& row : {Row{"TienLenDL", 7, 1}, Row{"TienLenTT", 11, 0}}) {
        SCOPED_TRACE(row.game);
        TienLenRoom room(quickOptions(row.game, row.seed));
        std::array<int64_t, kChairs> start{};
        // The gold is noted before anything is played, so the end of the hand can be reconciled
        // with it to the last coin.
        for (int c = 0; c < kChairs; ++c) start[static_cast<size_t>(c)] = room.gold(c);

        const auto joined = room.join();
        ASSERT_EQ(commands(joined), (std::vector<int16_t>{kJoinRoomSuccess, kAutoStart}));
        const Join j = readJoin(*received(joined[0]));
        EXPECT_EQ(j.myChair, 0);
        EXPECT_EQ(j.bet, 1000);
        EXPECT_EQ(j.tableIndex, 4);
        EXPECT_EQ(j.ownerChair, 0);
        EXPECT_EQ(j.ownerUserId, 1001);
        EXPECT_EQ(j.winLose, row.winLose);
        EXPECT_EQ(j.statuses, (std::vector<int>{1, 1, 1, 1}));
        ASSERT_EQ(j.players.size(), 4u);
        EXPECT_EQ(j.players[0].name, "DevPlayer");
        EXPECT_EQ(j.players[0].gold, 5000000000LL);
        EXPECT_EQ(j.players[3].name, "Bot 3");
        // The count-down frame carries its seconds: 5, the default that quickOptions() leaves in
        // place.
        EXPECT_EQ(received(joined[1])->buffer.getInt(), 5);

        const auto history = room.onClientFrame(kRoomChatHistory, {});
        ASSERT_EQ(commands(history), std::vector<int16_t>{kRoomChatHistory});
        EXPECT_EQ(received(history[0])->buffer.getInt(), 0);

        Watcher w;
        w.see(room.onClientFrame(kStartHand, {}));
        ASSERT_GE(w.log.size(), 3u);
        // Only the first three commands are compared, because plays may follow in the same batch
        // when a bot leads.
        EXPECT_EQ(std::vector<int16_t>(w.log.begin(), w.log.begin() + 3),
                  (std::vector<int16_t>{kHandStarted, kMyCards, kTurn}));
        EXPECT_EQ(w.hand, room.cards(0));
        EXPECT_EQ(std::set<int>(w.hand.begin(), w.hand.end()).size(), 13u);

        playUntil(room, w, [&] { return w.results; });
        EXPECT_GT(w.ownPlays, 0);
        // The results close the batch; the remaining cards come just before them.
        EXPECT_EQ(w.log.back(), kResults);
        // If no such frame were logged, the index would equal the log's size and the loop would
        // check nothing; the count of 52 cards below covers that case.
        const size_t firstRemaining = std::find(w.log.begin(), w.log.end(), kRemainingCards) - w.log.begin();
        for (size_t i = firstRemaining; i + 1 < w.log.size(); ++i) EXPECT_EQ(w.log[i], kRemainingCards);

        // Every card is either played or left in a hand, once.
        std::set<int> all = w.seen;
        for (const auto& left : w.remaining)
            for (int id : left) EXPECT_TRUE(all.insert(id).second);
        EXPECT_EQ(all.size(), 52u);

        std::vector<int> ranks = w.result.ranks;
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
        int64_t sum = 0;
        for (int c = 0; c < kChairs; ++c) {
            const size_t i = static_cast<size_t>(c);
            sum += w.result.money[i];
            const int rank = w.result.ranks[i];
            // With winLose set, the hand ends when one player is out, and each loser pays the bet
            // per card left: 7 cards cost 7000. The winner's gain is checked through the zero sum.
            // Otherwise play goes on until one player still holds cards, and ranks 1 to 4 bring
            // 3000, 1000, -1000 and -3000.
            if (row.winLose) {
                EXPECT_EQ(w.remaining[i].empty(), rank == 1);
                if (rank != 1) {
                    EXPECT_EQ(w.result.money[i], -1000 * static_cast<int64_t>(w.remaining[i].size()));
                }
            } else {
                EXPECT_EQ(w.remaining[i].empty(), rank != 4);
                EXPECT_EQ(w.result.money[i], 1000 * (5 - 2 * rank));
            }
            // Chop money has already moved during the hand and is not part of the results, so the
            // two are added separately.
            EXPECT_EQ(room.gold(c), start[i] + w.chops[i] + w.result.money[i]);
        }
        EXPECT_EQ(sum, 0);

        // 3400 is the client's answer to the results; the hand ends after the pause, and the
        // table update (3053) between hands clears the last hand's marks.
        EXPECT_TRUE(room.onClientFrame(kKeepConnect, {}).empty());
        // 2.5 seconds fall short of the 3 second pause, and the 0.5 that follows completes it,
        // which shows that the room adds up the ticks.
        EXPECT_TRUE(room.tick(2.5).empty());
        const size_t before = w.log.size();
        w.see(room.tick(0.5));
        EXPECT_EQ(std::vector<int16_t>(w.log.begin() + static_cast<std::ptrdiff_t>(before), w.log.end()),
                  (std::vector<int16_t>{kHandOver, kTableUpdate, kAutoStart}));
        // The closing frame carries each chair's total gold, not what it won or lost.
        for (int c = 0; c < kChairs; ++c) EXPECT_EQ(w.handOver[static_cast<size_t>(c)], room.gold(c));
        EXPECT_EQ(room.phase(), TienLenRoom::Phase::Waiting);
    }
}

TEST(TienLenRoom, TheCountDownStartsTheHandAndTheNextHandIsDealtAnew) {
    TienLenRoom room(quickOptions("TienLenDL", 3));
    room.join();
    // 4.9 seconds stay silent, and the next 0.1 completes the count-down of 5. No start command is
    // sent in this test.
    EXPECT_TRUE(room.tick(4.9).empty());
    Watcher w;
    w.see(room.tick(0.1));
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), kHandStarted);
    // Copied before the client makes a move, since the Watcher removes cards from its hand as they
    // are played.
    const cardrules::CardSet first = w.hand;

    playUntil(room, w, [&] { return w.results; });
    w.see(room.tick(3));  // 3015, then the next count-down
    w.see(room.tick(5));
    EXPECT_EQ(room.phase(), TienLenRoom::Phase::Playing);
    // The second deal has refilled the hand, so this compares two fresh hands. The ranks in the
    // Watcher are still those of the first hand, while its leader was set by the second hand's
    // first turn.
    EXPECT_NE(w.hand, first);
    // The last winner leads the next hand.
    EXPECT_EQ(w.result.ranks[static_cast<size_t>(w.leader)], 1);
}

// Two players and a scripted deal: the client holds 3♠ to 6♠ (ids 0 to 12) and leads.
TienLenRoomOptions twoPlayerDeal() {
    TienLenRoomOptions o = quickOptions("TienLenDL", 1);
    o.bots = 1;
    o.botSeconds = 1;
    o.autoStartSeconds = 0;
    o.stackedDeck.resize(52);
    // In id order the deck gives ids 0 to 12 to the client and 13 to 25 to the bot, which is why
    // card 13 serves as another player's card. The bot's delay of one second keeps its turn open
    // long enough to try plays out of turn.
    std::iota(o.stackedDeck.begin(), o.stackedDeck.end(), 0);
    return o;
}

TEST(TienLenRoom, RefusesPlaysAndPassesTheRulesOrTheTurnDoNotAllow) {
    TienLenRoom room(twoPlayerDeal());
    room.join();
    Watcher w;
    w.see(room.onClientFrame(kStartHand, {}));
    ASSERT_EQ(room.turnChair(), 0);

    struct Row {
        const char* what;
        int16_t command;  // 0: one second passes
        std::vector<char> body;
        bool refused;
        const char* reason;
    };
    // The rows form one running game, so their order matters: a refused row must leave the
    // position unchanged for the next. The first two plays are raw bodies: 2, 0, 1, 0 says two
    // cards in the byte but one in the short, and 1, 0, 1, 0, 7 has a byte left over after card 0.
    // Once the bot has answered 3♠ with 6♣ (13), 3♣ (1) is too low a number and 6♠ (12) matches
    // the number but not the suit.
    const std::vector<Row> rows = {
        {"the leader passes", kPass, {}, true, "cannot pass"},
        {"counts disagree", kPlay, {2, 0, 1, 0}, true, "malformed"},
        {"trailing byte", kPlay, {1, 0, 1, 0, 7}, true, "malformed"},
        {"another player's card", kPlay, playBody({13}), true, "not in the hand"},
        {"one card twice", kPlay, playBody({0, 0}), true, "not in the hand"},
        {"no valid shape", kPlay, playBody({0, 4}), true, "c_m3002"},
        {"3♠ leads", kPlay, playBody({0}), false, ""},
        {"a play out of turn", kPlay, playBody({1}), true, "turn"},
        {"a pass out of turn", kPass, {}, true, "turn"},
        {"the bot beats it with 6♣", 0, {}, false, ""},
        {"lower than the table", kPlay, playBody({1}), true, "c_m3004"},
        {"same number, lower suit", kPlay, playBody({12}), true, "c_m3003"},
        {"a pass", kPass, {}, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // These are copies taken before the move, so a refusal can be checked for having changed
        // nothing.
        const cardrules::CardSet cards = room.cards(0);
        const cardrules::CardSet last = room.lastPlay();
        const int turn = room.turnChair();
        const auto out = row.command == 0 ? room.tick(1) : room.onClientFrame(row.command, row.body);
        // A refusal is one frame that repeats the client's command with error 1 and no payload.
        // The reason stays on the server and is read from lastRefusal().
        if (row.refused) {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0].command, row.command);
            EXPECT_EQ(out[0].error, 1);
            EXPECT_TRUE(out[0].payload.empty());
            EXPECT_NE(room.lastRefusal().find(row.reason), std::string::npos) << room.lastRefusal();
            EXPECT_EQ(room.cards(0), cards);
            EXPECT_EQ(room.lastPlay(), last);
            EXPECT_EQ(room.turnChair(), turn);
        } else {
            ASSERT_FALSE(out.empty());
            for (const auto& f : out) EXPECT_EQ(f.error, 0);
            // Only accepted frames go to the Watcher, since a refusal has no payload and reading
            // it as a play would fail.
            w.see(out);
        }
    }
    EXPECT_EQ(w.lastPlay, std::vector<int>{});  // the pass handed the bot a new round
    // The bot has the turn but has not led yet, because its one second delay starts now and no
    // tick follows.
    EXPECT_EQ(room.turnChair(), 1);
}

TEST(TienLenRoom, AChopMovesMoneyAtOnceAndNoMoreThanTheChoppedPlayerHolds) {
    // The client leads aces, the bot can only answer with its 2s, the client cuts with four 7s.
    struct Row {
        std::vector<int> lead;
        std::vector<int> botTwos;
        int64_t bet;
        int64_t moved;
    };
    // The odd 1 at the end tells the capped amount apart from the 3000000000 of an uncapped chop.
    const int64_t botGold = 3000000001LL;
    // Ids 46 and 47 are aces, 48 and 51 the 2♠ and 2♥. A black 2 costs one bet and a red one two,
    // so both together cost three. With a bet of 1000000000 that is 3000000000, above the signed
    // 32-bit limit of 2147483647. With 2000000000 it would be 6000000000, and the bot's gold caps
    // it.
    const std::vector<Row> rows = {
        {{47}, {48}, 1000, 1000},                          // a black 2
        {{47}, {51}, 1000, 2000},                          // a red 2 counts double
        {{46, 47}, {48, 51}, 1000000000LL, 3000000000LL},  // past 32 bits
        {{46, 47}, {48, 51}, 2000000000LL, botGold},       // no more than the bot holds
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moved);
        TienLenRoomOptions o = twoPlayerDeal();
        o.botSeconds = 0;
        o.bet = row.bet;
        // Id 0 is 3♠ and 16 to 19 are the four 7s. The lead adds one or two aces, and the loop
        // below tops the hand up to 13.
        std::vector<int> client = {0, 16, 17, 18, 19};
        client.insert(client.end(), row.lead.begin(), row.lead.end());
        std::vector<int> bot = row.botTwos;
        for (int id : {4, 8, 20, 24, 28, 32, 36, 40})  // spades from 4 to K, none of them a pair
            if (client.size() < 13) client.push_back(id);
        // The bot's clubs from 3 to K but 7, and a diamond or two: pairs, but no run of them to cut back
        // with.
        for (int id : {1, 5, 9, 13, 21, 25, 29, 33, 37, 41, 2, 26})
            if (bot.size() < 13) bot.push_back(id);
        std::set<int> used(client.begin(), client.end());
        o.stackedDeck = client;
        o.stackedDeck.insert(o.stackedDeck.end(), bot.begin(), bot.end());
        used.insert(bot.begin(), bot.end());
        // The rest of the deck follows in id order. A card listed for both hands would be counted
        // twice and make 53, which the size check reports.
        for (int id = 0; id < 52; ++id)
            if (!used.count(id)) o.stackedDeck.push_back(id);
        ASSERT_EQ(o.stackedDeck.size(), 52u);

        TienLenRoom room(o);
        room.join();
        Watcher w;
        w.see(room.onClientFrame(kStartHand, {}));
        ASSERT_EQ(room.gold(1), botGold);
        w.see(room.onClientFrame(kPlay, playBody(row.lead)));
        // The bot has no delay, so its 2s arrive in the same batch as the client's lead.
        ASSERT_EQ(w.lastPlay, row.botTwos);
        const auto out = room.onClientFrame(kPlay, playBody({16, 17, 18, 19}));
        ASSERT_GE(out.size(), 2u);
        // The play must come before the chop it causes, so the client sees the cards before the
        // money moves.
        EXPECT_EQ(out[0].command, kPlay);
        ASSERT_EQ(out[1].command, kChop);
        const Chop chop = readChop(*received(out[1]));
        EXPECT_EQ(chop.chairA, 0);
        EXPECT_EQ(chop.chairB, 1);
        EXPECT_EQ(chop.amountA, row.moved);
        EXPECT_EQ(chop.amountB, -row.moved);
        // The gold is compared straight after the play, long before any results, which shows that
        // a chop is settled at once.
        EXPECT_EQ(room.gold(1), botGold - row.moved);
        EXPECT_EQ(room.gold(0), 5000000000LL + row.moved);
    }
}

TEST(TienLenRoom, AReconnectMidHandRestoresTheTableAndTheHandPlaysOn) {
    TienLenRoom room(quickOptions("TienLenTT", 5));
    room.join();
    Watcher w;
    w.see(room.onClientFrame(kStartHand, {}));
    // Stops with the hand well under way and the client to move, so that the connection is lost on
    // its own turn.
    playUntil(room, w, [&] { return w.ownPlays >= 2 && w.turn == 0; });

    room.clientLost();
    // Away, the client's turn times out: it leads with its lowest card or passes.
    const size_t cardsBefore = room.cards(0).size();
    // A turn lasts 20 seconds: after 19 the client still has it, and one more second makes the
    // room move for it.
    w.see(room.tick(19));
    EXPECT_EQ(room.turnChair(), 0);
    w.see(room.tick(1));
    // A pass keeps the number of cards and a lead takes one away. Either may happen, depending on
    // whether the client had the lead.
    EXPECT_TRUE(room.cards(0).size() == cardsBefore || room.cards(0).size() == cardsBefore - 1);
    playUntil(room, w, [&] { return w.turn == 0; });
    w.see(room.tick(6));  // part of the next turn goes by away

    const auto restored = room.reconnect();
    ASSERT_EQ(commands(restored), std::vector<int16_t>{kTableRestore});
    auto p = received(restored[0]);
    const Restore r = readRestore(*p);
    EXPECT_FALSE(p->readFailed());
    EXPECT_EQ(r.bet, 1000);
    EXPECT_EQ(r.tableIndex, 4);
    // Chairs show status 3 during a hand, where the join frame showed 1 for them before it.
    EXPECT_EQ(r.statuses, (std::vector<int>{3, 3, 3, 3}));
    ASSERT_EQ(r.players.size(), 4u);
    EXPECT_EQ(r.players[2].name, "Bot 2");
    EXPECT_EQ(r.myChair, 0);
    EXPECT_EQ(r.winLose, 0);
    EXPECT_EQ(r.myCards, room.cards(0));
    // The Watcher went on reading frames while the client was away, so it serves as the reference
    // for what the restore frame must contain.
    EXPECT_EQ(r.lastPlay, w.lastPlay);
    EXPECT_EQ(r.turnChair, 0);
    // 20 seconds less the 6 that went by leave 14: the restore reports the time remaining and does
    // not restart the turn.
    EXPECT_EQ(r.turnSeconds, 14);
    for (int c = 0; c < kChairs; ++c) {
        EXPECT_EQ(r.cardsInHand[static_cast<size_t>(c)], static_cast<int>(room.cards(c).size()));
        EXPECT_EQ(r.passed[static_cast<size_t>(c)], w.passed[static_cast<size_t>(c)] ? 1 : 0);
    }

    // From here the client plays the cards the restore frame gave it, so a wrong list would lead
    // to refused plays or a hand that does not finish.
    w.hand = r.myCards;
    playUntil(room, w, [&] { return w.results; });
    w.see(room.tick(3));
    EXPECT_EQ(w.log.back(), kAutoStart);  // back at the table, the next hand is coming
}

TEST(TienLenRoom, AwayOrLeavingThePlayerIsLetGoOnlyBetweenHands) {
    struct Row {
        const char* what;
        bool startHand;
        bool lost;  // else the client asks to leave (3008)
        std::vector<int16_t> atLeave;
        std::vector<int16_t> afterResults;
    };
    // Between hands the room closes at once. During a hand the answer waits for the results, and
    // only a player who asked to leave gets a confirmation; a lost client has none in either case.
    const std::vector<Row> rows = {
        {"leaves between hands", false, false, {kLeaveConfirmed}, {}},
        {"leaves during a hand", true, false, {}, {kHandOver, kLeaveConfirmed}},
        {"lost between hands", false, true, {}, {}},
        {"lost during a hand", true, true, {}, {kHandOver}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TienLenRoom room(quickOptions("TienLenDL", 9));
        room.join();
        Watcher w;
        if (row.startHand) w.see(room.onClientFrame(kStartHand, {}));
        std::vector<RoomFrame> out;
        if (row.lost)
            room.clientLost();
        else
            out = room.onClientFrame(kLeaveRoom, {});
        EXPECT_EQ(commands(out), row.atLeave);
        if (!row.startHand) {
            EXPECT_EQ(room.phase(), TienLenRoom::Phase::Closed);
            // A minute is far longer than the count-down, so silence here shows that a closed room
            // starts no further hand.
            EXPECT_TRUE(room.tick(60).empty());
            continue;
        }
        EXPECT_EQ(room.phase(), TienLenRoom::Phase::Playing);
        // A lost client's turn runs its full 20 seconds, one step per second. The default 600
        // steps would cover 30 such turns, and 2000 cover 100.
        playUntil(
            room, w, [&] { return w.results; }, 2000);
        // No table update or count-down follows the end of the hand here, unlike at a table where
        // the client stays.
        EXPECT_EQ(commands(room.tick(3)), row.afterResults);
        EXPECT_EQ(room.phase(), TienLenRoom::Phase::Closed);
        // Closing is final: neither a reconnect nor a start command brings the room back.
        EXPECT_TRUE(room.reconnect().empty());
        EXPECT_TRUE(room.onClientFrame(kStartHand, {}).empty());
    }
}

TEST(TienLenRoom, TheTableHearsThePlayersChatLine) {
    TienLenRoom room(quickOptions("TienLenDL", 3));
    room.join();
    // A chat body is a two-byte length, high byte first, followed by the text. The length counts
    // bytes and not letters, so in UTF-8 the eight letters and spaces of "xin chào" give 9. The
    // extra text is added after the length is set, which makes a body with bytes left over.
    auto body = [](const std::string& text, const std::string& extra = "") {
        // Built as a string: gcc's -O3 sees a false array overrun in vector inserts here.
        std::string b = {static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)};
        b += text;
        b += extra;
        return std::vector<char>(b.begin(), b.end());
    };
    struct Row {
        const char* what;
        std::vector<char> body;
        bool echoed;
    };
    // The length has to match the body exactly: 0, 9, 'a' promises nine bytes and brings one. The
    // last two rows stand on either side of the limit, with kMaxChatBytes accepted and one byte
    // more dropped.
    const std::vector<Row> rows = {
        {"a line", body("xin chào"), true},
        {"an empty line", body(""), false},
        {"a short body", {0, 9, 'a'}, false},
        {"bytes after the line", body("hi", "x"), false},
        {"a line over the longest", body(std::string(RoomPackets::kMaxChatBytes + 1, 'a')), false},
        {"the longest line", body(std::string(RoomPackets::kMaxChatBytes, 'a')), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto out = room.onClientFrame(kChatLine, row.body);
        // Unlike a refused play, a rejected line gets no error frame; the room returns nothing.
        ASSERT_EQ(out.size(), row.echoed ? 1u : 0u);
        if (!row.echoed) continue;
        EXPECT_EQ(out[0].command, kChatLine);
        auto p = received(out[0]);
        EXPECT_EQ(p->buffer.getByte(), room.myChair());
        EXPECT_EQ(p->buffer.getString(), "DevPlayer");
        // Skips the two length bytes, so the echoed text is compared with what the client sent.
        const std::vector<char> sent(row.body.begin() + 2, row.body.end());
        EXPECT_EQ(p->buffer.getString(), std::string(sent.begin(), sent.end()));
        // The sender's user id closes the frame, the same 1001 that the join frame gives for the
        // owner.
        EXPECT_EQ(p->buffer.getInt(), 1001);
        EXPECT_FALSE(p->buffer.failed());
    }
}

}  // namespace
