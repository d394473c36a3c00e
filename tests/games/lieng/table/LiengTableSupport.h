/*
 * Builds the packet bodies that the Lieng table tests deliver and keeps a log of what those
 * packets make the view do. The builders write fields in the order the packet readers take them,
 * so a change of order on one side has to be made on the other. A delivered body reaches the view
 * through the listener and controller, where RecordingView notes the call as its name and
 * arguments joined by colons and then runs the real method. A test can therefore check both the
 * order of calls and the state of the view.
 */
#pragma once

#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/lieng/LiengCmdRInfoTableReconnect.h"
#include "games/lieng/LiengCmdRViewInfo.h"
#include "games/lieng/LiengGameView.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/table/frame/ListenerTableTest.h"
#include "games/table/frame/TableFrameSupport.h"

namespace lieng_test {

using disptest::Body;

// The tests that call resetModule run this again before they join, so that the view's pictures are
// there when it is built.
inline void loadTableSheets() {
    for (const char* sheet : {"quorbelingame0", "quorbelingame1", "quorbelingame3", "quorbelingame5"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

struct Card {
    int id, suit;
};

// A list of cards: a short count, then three ints each.
inline Body& cards(Body& b, const std::vector<Card>& list) {
    b.shortv(static_cast<int>(list.size()));
    // The id goes out twice and fills the first two of a card's three ints: {13, 3} is written as
    // 13, 13, 3.
    for (const Card& c : list) b.intv(c.id).intv(c.id).intv(c.suit);
    return b;
}

// One player record. The gold is written into both longs, and the strings and ints that no test
// varies are fixed, so a change of the record's layout is made here for the join and the restore
// alike.
inline Body& record(Body& b, int32_t userId, const std::string& name, int64_t gold) {
    return b.str("").intv(userId).str(name).longv(gold).longv(gold).intv(0).intv(0).intv(1).str("");
}

// A seat carries no chair number: its index in the list is its chair. Empty chairs ahead of a
// player must therefore be written out as {-1, ""}.
struct Seat {
    int32_t userId;  // -1: empty
    std::string name;
    int64_t gold = 100000;
};

// 3005 with my chair, the statuses and the players by chair, the owner by user id; bet 1000,
// table 7.
inline std::vector<char> joinBody(int myChair, const std::vector<int>& statuses,
                                  const std::vector<Seat>& seats, int32_t ownerUserId) {
    Body b(3005);
    b.byte(myChair).byte(5).byte(0).byte(0).longv(1000).byte(0).intv(0).intv(7).byte(0);
    b.byteList(statuses);
    // The count comes from the seats and not from the statuses, so a test can send six statuses
    // with three seats.
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s.userId, s.name, s.gold);
    b.intv(ownerUserId).boolean(false).byte(0).byteList({});
    return b;
}

// The lists are independent of each other, and nothing here evens out their lengths, so a test
// must fill each one by chair itself.
struct Restore {
    int error = 0;
    std::vector<int> statuses;
    std::vector<int> states;
    std::vector<Seat> seats;
    int phase = 2;
    int owner = 0;
    int myChair = 0;
    std::vector<std::vector<Card>> hands;
    std::vector<int64_t> bets;
    int64_t pot = 0;
};

inline std::vector<char> restoreBody(const Restore& r) {
    // The error goes into the head of the body; the fields after it are written even when it is
    // not zero.
    Body b(3900, r.error);
    b.byteList(r.statuses);
    // Unlike the statuses, which go out as a byte list, the states are a short count followed by
    // whole ints.
    b.shortv(static_cast<int>(r.states.size()));
    for (int s : r.states) b.intv(s);
    b.shortv(static_cast<int>(r.seats.size()));
    for (const Seat& s : r.seats) record(b, s.userId, s.name, s.gold);
    b.byte(0).longv(1000).intv(7);
    b.byte(r.phase).byte(0).byte(r.owner).byte(0).byte(r.myChair);
    // This zero short holds a place between the chair bytes and the hands; without it the later
    // fields would be read from the wrong offset.
    b.shortv(0);
    b.shortv(static_cast<int>(r.hands.size()));
    for (const auto& h : r.hands) cards(b, h);
    b.shortv(static_cast<int>(r.bets.size()));
    for (int64_t v : r.bets) b.longv(v);
    b.longv(r.pot);
    return b;
}

inline std::string join(const std::vector<int>& v) {
    std::string out;
    // The comma goes before each number but the first, so {1, 13, 10} gives "1,13,10" and an empty
    // list gives an empty string.
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

// A table view that writes down every call of the controller, in order, and then does it.
class RecordingView : public table_test::CallRecorder<LiengGameView, RecordingView, 1> {
public:
    void setTableInfo(int64_t bet, int table) override {
        // As in the overrides below, the entry is added before the real method runs, so a recorded
        // call made from inside that method is listed after the one that led to it.
        add("setTableInfo:" + std::to_string(bet) + ":" + std::to_string(table));
        LiengGameView::setTableInfo(bet, table);
    }
    void addPlayer(const st_PlayerFull& p) override {
        add("addPlayer:" + std::to_string(p.chair) + ":" + p.displayName);
        LiengGameView::addPlayer(p);
    }
    void setOwnerChair(int c) override {
        add("setOwnerChair:" + std::to_string(c));
        LiengGameView::setOwnerChair(c);
    }
    void setUserView(int c) override {
        add("setUserView:" + std::to_string(c));
        LiengGameView::setUserView(c);
    }
    void kickGame(int c, int r) override {
        add("kickGame:" + std::to_string(c) + ":" + std::to_string(r));
        LiengGameView::kickGame(c, r);
    }
    void playerLeaveRoom(int c) override {
        add("playerLeaveRoom:" + std::to_string(c));
        LiengGameView::playerLeaveRoom(c);
    }
    void updateBtnStart(bool s) override {
        // A bool passes through to_string as an int, so the entry ends in 1 or 0.
        add("updateBtnStart:" + std::to_string(s));
        LiengGameView::updateBtnStart(s);
    }
    void resetTableStt() override {
        add("resetTableStt");
        LiengGameView::resetTableStt();
    }
    void setReady(int c, bool r) override {
        add("setReady:" + std::to_string(c) + ":" + std::to_string(r));
        LiengGameView::setReady(c, r);
    }
    void dealCard(const std::vector<LiengCardLogic>& cs, int c) override {
        // Ids alone are noted, so two cards that differ just in suit look the same in the log.
        std::vector<int> ids;
        for (const auto& card : cs) ids.push_back(card.id);
        add("dealCard:" + std::to_string(c) + ":" + join(ids));
        LiengGameView::dealCard(cs, c);
    }
    void setLiengPlayerPlayStatus(const LiengCmdRInfoTableReconnect& r) override {
        // Of the whole restored table the log keeps the pot; a test has to check the rest on the
        // view.
        add("setLiengPlayerPlayStatus:" + std::to_string(r.pot));
        LiengGameView::setLiengPlayerPlayStatus(r);
    }
    void requestViewInfo(const LiengCmdRViewInfo& i) override {
        add("requestViewInfo:" + std::to_string(i.phase) + ":" + std::to_string(i.pot));
        LiengGameView::requestViewInfo(i);
    }
    void autoStartGame(int s) override {
        add("autoStartGame:" + std::to_string(s));
        LiengGameView::autoStartGame(s);
    }
    void startGame(int64_t ante, int32_t v, const std::vector<LiengCardLogic>& cs,
                   const std::vector<bool>& f) override {
        add("startGame:" + std::to_string(ante) + ":" + std::to_string(cs.size()));
        LiengGameView::startGame(ante, v, cs, f);
    }
    void requestSendCards() override {
        add("requestSendCards");
        LiengGameView::requestSendCards();
    }
    void playerAction(int c, int t, int64_t a) override {
        add("playerAction:" + std::to_string(c) + ":" + std::to_string(t) + ":" + std::to_string(a));
        LiengGameView::playerAction(c, t, a);
    }
    void setChangeTurn(int c, int s, const std::vector<int32_t>& f) override {
        add("setChangeTurn:" + std::to_string(c) + ":" + std::to_string(s) + ":" +
            join(std::vector<int>(f.begin(), f.end())));
        LiengGameView::setChangeTurn(c, s, f);
    }
    void showResult(int c, const LiengResult& r) override {
        add("showResult:" + std::to_string(c) + ":" + std::to_string(r.winner) + ":" +
            std::to_string(r.handKind));
        LiengGameView::showResult(c, r);
    }
    void notiEndCards(const std::vector<LiengCardLogic>& cs, int c) override {
        // Notes how many cards were shown and not which, unlike dealCard.
        add("notiEndCards:" + std::to_string(c) + ":" + std::to_string(cs.size()));
        LiengGameView::notiEndCards(cs, c);
    }
    void notiEndGame() override {
        add("notiEndGame");
        LiengGameView::notiEndGame();
    }
    void summary(const std::vector<int64_t>& t) override {
        // The totals are 64-bit and join takes ints, so they are strung together here without
        // narrowing.
        std::string s;
        for (size_t i = 0; i < t.size(); ++i) s += (i ? "," : "") + std::to_string(t[i]);
        add("summary:" + s);
        LiengGameView::summary(t);
    }
    void endGame() override {
        add("endGame");
        LiengGameView::endGame();
    }
};

// The module reset, a running scene under the director, the table pictures loaded, and the
// packets sent and sounds played recorded.
class LiengTableTest : public table_test::RecordedTableTest<SocketListenerLieng, RecordingView> {
protected:
    void SetUp() override {
        // The base set-up resets the module, so the sheets have to be loaded after it.
        RecordedTableTest::SetUp();
        loadTableSheets();
    }

    LiengGameView* view() const { return table_test::runningView<LiengGameView>(); }

    // The body of the last packet sent with this command.
    std::vector<uint8_t> lastSent(int command) const {
        // Goes backwards through the packets to meet the latest one first. An empty result means
        // either that the command was not sent or that it had no payload.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->command == command) return it->payload;
        return {};
    }
};

}  // namespace lieng_test
