/*
 * Shared ground for the table tests: builders that write packet bodies field by field, a view that
 * logs its calls, and the fixture that ties them to the listener. A test builds a body and
 * delivers it, the controller calls the view, and the log then shows what was asked and in which
 * order. Fields are read in the order they are written, so a builder must follow the packet's
 * layout exactly.
 */
#pragma once

#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/table/frame/ListenerTableTest.h"
#include "games/table/frame/TableFrameSupport.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/TLMNView.h"

namespace tlmn_test {

using disptest::Body;

// The pictures of the table: cards and the Tien Len sheet.
inline void loadTableSheets() {
    for (const char* sheet : {"quorbelingame0", "quorbelingame1", "quorbelingame3"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

// Gives lists the form used in the log: {1, 1, 0, 0} becomes "1,1,0,0", and an empty list becomes
// an empty string.
inline std::string join(const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

// A player record of the join packets.
inline Body& record(Body& b, int32_t userId, const std::string& name, int64_t gold = 1000000) {
    // The gold amount is written twice because the record holds two such fields; both get the same
    // value here.
    return b.str("").intv(userId).str(name).longv(gold).longv(gold).intv(0).intv(0).intv(1).str("");
}

// An empty chair still needs an entry, because the place in the list decides the chair. Leaving
// one out would move the players after it.
struct Seat {
    int32_t userId;  // -1: empty
    std::string name;
};

// 3005 with my chair, statuses and the four chairs' players; the owner by user id.
inline std::vector<char> joinBody(int myChair, const std::vector<int>& statuses,
                                  const std::vector<Seat>& seats, int32_t ownerUserId, bool winLose = true) {
    Body b(3005);
    // The 1000, the 3 and the last byte come out again as setTableInfo:1000:3:1. With winLose
    // false the last byte is 0.
    b.byte(myChair).byte(5).byte(0).byte(0).longv(1000).byte(0).intv(0).intv(3).byte(winLose ? 1 : 0);
    b.byteList(statuses);
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s.userId, s.name);
    // The owner is named by user id, not by chair, so it has to be the id of one of the seats for
    // an owner to be found.
    b.intv(ownerUserId).boolean(false).byte(0).byteList({});
    // The body is converted to plain bytes on return, so nothing can be appended to the result.
    return b;
}

// A table view that writes down every call of the controller, in order, and then does it.
class RecordingView : public table_test::CallRecorder<TLMNView, RecordingView> {
public:
    // Each override logs first and then calls the real view. If the real method calls another
    // logged method in turn, that entry comes after its caller; the other way round the log would
    // be reversed. A view method without an override here leaves no trace in the log.
    void setPlayer(int c) override {
        add("setPlayer:" + std::to_string(c));
        TLMNView::setPlayer(c);
    }
    void setTableInfo(int64_t bet, int index, int flag) override {
        add("setTableInfo:" + std::to_string(bet) + ":" + std::to_string(index) + ":" + std::to_string(flag));
        TLMNView::setTableInfo(bet, index, flag);
    }
    void setPlayersStatus(const std::vector<int>& s) override {
        add("setPlayersStatus:" + join(s));
        TLMNView::setPlayersStatus(s);
    }
    void addPlayer(const st_PlayerFull& r, int c) override {
        // Only the chair and the shown name are logged. Gold, avatar and the rest have to be
        // checked on the controller.
        add("addPlayer:" + std::to_string(c) + ":" + r.displayName);
        TLMNView::addPlayer(r, c);
    }
    void setOwner(int c) override {
        add("setOwner:" + std::to_string(c));
        TLMNView::setOwner(c);
    }
    void showStt(int t) override {
        add("showStt:" + std::to_string(t));
        TLMNView::showStt(t);
    }
    void hideStt() override {
        add("hideStt");
        TLMNView::hideStt();
    }
    void autoStart(int s) override {
        add("autoStart:" + std::to_string(s));
        TLMNView::autoStart(s);
    }
    void gameStart(int b, int i, bool f1, bool f2, bool f3) override {
        // Of the five arguments only f1 is logged, and to_string turns a bool into 0 or 1. A wrong
        // value in one of the others would not show in the log.
        add("gameStart:" + std::to_string(f1));
        TLMNView::gameStart(b, i, f1, f2, f3);
    }
    void changeTurn(int c, int s, bool n) override {
        // Chair 1 with 15 seconds and a false flag reads changeTurn:1:15:0.
        add("changeTurn:" + std::to_string(c) + ":" + std::to_string(s) + ":" + std::to_string(n));
        TLMNView::changeTurn(c, s, n);
    }
    void notifyUndateMyCard(const std::vector<int>& ids) override {
        // The entry is called myCards, not by the method's name, so expected lists have to use the
        // short form.
        add("myCards:" + join(ids));
        TLMNView::notifyUndateMyCard(ids);
    }
    void pushHandCard(int n, int c) override {
        add("pushHandCard:" + std::to_string(n) + ":" + std::to_string(c));
        TLMNView::pushHandCard(n, c);
    }
    void pushPileCards(int n) override {
        add("pushPileCards:" + std::to_string(n));
        TLMNView::pushPileCards(n);
    }
    void pushLastCards(const std::vector<int>& ids) override {
        add("pushLastCards:" + join(ids));
        TLMNView::pushLastCards(ids);
    }
    void playCard(const std::vector<int>& ids, int c) override {
        add("playCard:" + join(ids) + ":" + std::to_string(c));
        TLMNView::playCard(ids, c);
    }
    void passTurn(int c) override {
        add("passTurn:" + std::to_string(c));
        TLMNView::passTurn(c);
    }
    void endCard(int c, int n, const std::vector<int>& ids) override {
        add("endCard:" + std::to_string(c) + ":" + std::to_string(n) + ":" + join(ids));
        TLMNView::endCard(c, n, ids);
    }
    void showRank(int r, int c) override {
        add("showRank:" + std::to_string(r) + ":" + std::to_string(c));
        TLMNView::showRank(r, c);
    }
    void showGameResult(const std::vector<int64_t>& m, const std::vector<int>& r,
                        const std::vector<bool>& f) override {
        // Only the ranks are logged; the amounts and flags are passed on to the real view but are
        // absent from the text.
        add("showGameResult:" + join(r));
        TLMNView::showGameResult(m, r, f);
    }
    void updateMoney(int c, int64_t a) override {
        // The sign is part of the text, so a loss of 500 for chair 0 reads updateMoney:0:-500.
        add("updateMoney:" + std::to_string(c) + ":" + std::to_string(a));
        TLMNView::updateMoney(c, a);
    }
    void gameEnd() override {
        add("gameEnd");
        TLMNView::gameEnd();
    }
    void playerLeaveRoom(int c) override {
        add("playerLeaveRoom:" + std::to_string(c));
        TLMNView::playerLeaveRoom(c);
    }
    void updateMatch() override {
        add("updateMatch");
        TLMNView::updateMatch();
    }
    void notifySuddenWin(int c, int k) override {
        add("notifySuddenWin:" + std::to_string(c) + ":" + std::to_string(k));
        TLMNView::notifySuddenWin(c, k);
    }
    void setGameRunning(bool r) override {
        add("setGameRunning:" + std::to_string(r));
        TLMNView::setGameRunning(r);
    }
    void setUpSit() override {
        add("setUpSit");
        TLMNView::setUpSit();
    }
};

// The module reset, a running table scene under the director, the table pictures loaded, and the
// packets sent and sounds played recorded. Frames go to the listener as the socket delivers them.
class TLMNTableTest : public table_test::RecordedTableTest<SocketListenerTLMN, RecordingView> {
protected:
    // The sheets are loaded before a test can deliver its join, so the pictures are there when the
    // table scene is built.
    void SetUp() override {
        RecordedTableTest::SetUp();
        loadTableSheets();
    }

    // This is null until a packet has opened the table. It looks up the running scene on every
    // call, so after a module reset and a new join it gives the new table, while a pointer kept
    // from before would not.
    TLMNView* view() const { return table_test::runningView<TLMNView>(); }
};

}  // namespace tlmn_test
