/*
 * Builds server packets byte by byte and feeds them to the DauDit listener, so that a test can
 * drive the table as the server would. The free functions write the bodies, the fixture delivers
 * them, and the view, controller and seats are then looked up afresh to check the result. A join
 * has to come first, because it creates the view that the later packets change.
 */
#pragma once

#include <string>
#include <vector>

#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/daudit/DauDitController.h"
#include "games/daudit/DauDitDeck.h"
#include "games/daudit/DauDitGameView.h"
#include "games/daudit/SocketListenerDauDit.h"
#include "games/table/frame/TableFrameSupport.h"

namespace daudit_test {

using disptest::Body;
using Ints = std::vector<int>;

inline void loadTableSheets() {
    for (const char* sheet : {"quorbelingame0", "quorbelingame2", "quorbelingame3", "quorbelingame4"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

struct Seat {
    int32_t userId;  // -1: empty
    std::string name;
    int64_t gold;
};

// Appends to the caller's body and returns that same body; the gold is written twice.
inline Body& record(Body& b, const Seat& s) {
    return b.str("").intv(s.userId).str(s.name).longv(s.gold).longv(s.gold).intv(0).intv(0).intv(1).str("");
}

// 3005: my chair, statuses and players by chair.
inline Body joinBody(int myChair, const Ints& statuses, const std::vector<Seat>& seats) {
    Body b(3005);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(1000).byte(0).intv(0).intv(7).byte(0);
    b.byteList(statuses);
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s);
    b.intv(0).boolean(false).byte(0).byteList({});
    return b;
}

// Writes the length and then the values, so {3, 1} goes out as 2, 3, 1. The body is changed in
// place and a copy is returned, which lets a call be passed straight to deliver.
inline Body shorts(Body& b, const Ints& v) {
    b.shortv(static_cast<int>(v.size()));
    for (int x : v) b.shortv(x);
    return b;
}

// 3014 with the banker, the choice seconds, who plays and each seat's stake.
inline Body startBody(int banker, int seconds, const std::vector<bool>& playing,
                      const std::vector<int64_t>& money) {
    Body b(3014);
    // Both lists carry their own length, so money may be empty while seven chairs are listed.
    b.shortv(banker).intv(0).intv(seconds).shortv(static_cast<int>(playing.size()));
    for (bool p : playing) b.boolean(p);
    b.intv(0).shortv(static_cast<int>(money.size()));
    for (int64_t m : money) b.longv(m);
    return b;
}

// The last two lists hold positions in row counted from 0, not digits.
struct Shown {
    int chair;
    Ints row;
    int total;
    int outcome;
    Ints returned;
    Ints notReturned;
};

// Written column by column: all chairs, then all rows, all totals and so on. Entry i of each
// column belongs to the i-th chair, and the seat count is written just once.
inline Body showNumBody(const std::vector<Shown>& seats, bool tie, int64_t money) {
    Body b(3301);
    b.shortv(static_cast<int>(seats.size()));
    for (const Shown& s : seats) b.shortv(s.chair);
    for (const Shown& s : seats) shorts(b, s.row);
    for (const Shown& s : seats) b.shortv(s.total);
    for (const Shown& s : seats) b.shortv(s.outcome);
    for (const Shown& s : seats) shorts(b, s.returned);
    for (const Shown& s : seats) shorts(b, s.notReturned);
    return b.boolean(tie).longv(money);
}

inline Body resultBody() {
    Body b(3312);
    return b.longv(0).byte(0).longv(0).byte(0).shortv(0).byte(0).byte(0);
}

// The module reset, the table pictures loaded, a listener, the packets sent and sounds recorded.
class DauDitTableTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadTableSheets();
        UserVO::userId = 11;
        UserVO::name = "Me";
    }

    // The header must be parsed before the listener gets the packet; one frame then runs before
    // the test looks at the table.
    void deliver(const std::vector<char>& body) {
        CPacket p(body.data(), static_cast<int>(body.size()));
        p.parseHeader();
        listener.onReceived(&p);
        frame();
    }

    // Null while no scene runs or the running one holds no DauDit view, as before a join.
    DauDitGameView* view() const {
        eng::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<DauDitGameView*>(running->getChildByTag(DauDitGameView::kViewTag))
                       : nullptr;
    }
    DauDitController* controller() const { return SocketListenerDauDit::controller(); }
    DauDitDeck* seat(int chair) const { return view() ? view()->getPlayerByChair(chair) : nullptr; }

    // Me in chair 0 with Binh (1), Chi (2) and Dung (3); the banker is `banker`.
    void sitFour(int banker = 3) {
        deliver(
            joinBody(0, {1, 1, 1, 1, 0, 0, 0},
                     {{11, "Me", 1000000}, {12, "Binh", 500000}, {13, "Chi", 500000}, {14, "Dung", 900000}}));
        deliver(Body(3309).byte(banker).byte(0));
    }

    std::vector<int> sentSince(size_t from) const {
        std::vector<int> ids;
        for (size_t i = from; i < sent.size(); ++i) ids.push_back(sent[i].command);
        return ids;
    }

    SocketListenerDauDit listener;
};

}  // namespace daudit_test
