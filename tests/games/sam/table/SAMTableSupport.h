/*
 * Provides the fixture and the recording view that the Sam table tests share. Frames delivered to
 * the listener end as calls on the view, and RecordingView notes each overridden call as a line of
 * text before passing it on to SAMView. A test can therefore check both the order of the calls and
 * what they leave on the screen. The fixture also builds the body that restores a hand in play.
 */
#pragma once

#include <string>
#include <vector>

#include "../../tlmn/table/TLMNTableSupport.h"
#include "games/sam/SAMView.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/table/frame/ListenerTableTest.h"

namespace sam_test {

using disptest::Body;
using tlmn_test::join;
using tlmn_test::joinBody;
using tlmn_test::Seat;

// A Sam table view that writes down the controller's calls, in order, and then does them.
class RecordingView : public table_test::CallRecorder<SAMView, RecordingView> {
public:
    // The line is added before the real method runs, so if that method calls another recorded one,
    // the outer call still stands first. The same order holds in the overrides below.
    void setPlayer(int c) override {
        add("setPlayer:" + std::to_string(c));
        SAMView::setPlayer(c);
    }
    void addPlayer(const st_PlayerFull& r, int c) override {
        add("addPlayer:" + std::to_string(c) + ":" + r.displayName);
        SAMView::addPlayer(r, c);
    }
    void setOwner(int c) override {
        add("setOwner:" + std::to_string(c));
        SAMView::setOwner(c);
    }
    void showStt(int t) override {
        add("showStt:" + std::to_string(t));
        SAMView::showStt(t);
    }
    // The flag is written as a number, so chair 1 with 20 and true gives "changeTurn:1:20:1".
    void changeTurn(int c, int s, bool n) override {
        add("changeTurn:" + std::to_string(c) + ":" + std::to_string(s) + ":" + std::to_string(n));
        SAMView::changeTurn(c, s, n);
    }
    void notifyUndateMyCard(const std::vector<int>& ids) override {
        add("myCards:" + join(ids));
        SAMView::notifyUndateMyCard(ids);
    }
    void pushHandCard(int n, int c) override {
        add("pushHandCard:" + std::to_string(n) + ":" + std::to_string(c));
        SAMView::pushHandCard(n, c);
    }
    void pushPileCards(int n) override {
        add("pushPileCards:" + std::to_string(n));
        SAMView::pushPileCards(n);
    }
    void pushLastCards(const std::vector<int>& ids) override {
        add("pushLastCards:" + join(ids));
        SAMView::pushLastCards(ids);
    }
    void playCard(const std::vector<int>& ids, int c) override {
        add("playCard:" + join(ids) + ":" + std::to_string(c));
        SAMView::playCard(ids, c);
    }
    void passTurn(int c) override {
        add("passTurn:" + std::to_string(c));
        SAMView::passTurn(c);
    }
    void endCard(int c, int n, const std::vector<int>& ids) override {
        add("endCard:" + std::to_string(c) + ":" + std::to_string(n) + ":" + join(ids));
        SAMView::endCard(c, n, ids);
    }
    // Records the result codes alone. The amounts and the flags reach SAMView but can't be checked
    // from the recorded line.
    void showGameResult(const std::vector<int64_t>& m, const std::vector<int>& r,
                        const std::vector<bool>& f) override {
        add("showGameResult:" + join(r));
        SAMView::showGameResult(m, r, f);
    }
    void updateMoney(int c, int64_t a) override {
        add("updateMoney:" + std::to_string(c) + ":" + std::to_string(a));
        SAMView::updateMoney(c, a);
    }
    void showSamButton(int s) override {
        add("showSamButton:" + std::to_string(s));
        SAMView::showSamButton(s);
    }
    void hideSamButton() override {
        add("hideSamButton");
        SAMView::hideSamButton();
    }
    void showSamStt(int c) override {
        add("showSamStt:" + std::to_string(c));
        SAMView::showSamStt(c);
    }
    void showSamSuccess(int c) override {
        add("showSamSuccess:" + std::to_string(c));
        SAMView::showSamSuccess(c);
    }
    void showSamFailed(int b, int d) override {
        add("showSamFailed:" + std::to_string(b) + ":" + std::to_string(d));
        SAMView::showSamFailed(b, d);
    }
    void samCancel(int c) override {
        add("samCancel:" + std::to_string(c));
        SAMView::samCancel(c);
    }
};

// The module reset, a table scene under the director, the pictures loaded, and the packets sent
// and sounds played recorded.
class SAMTableTest : public table_test::RecordedTableTest<SocketListenerSAM, RecordingView> {
protected:
    // The base setup has to come first, as the sheets are loaded into the environment it prepares.
    void SetUp() override {
        RecordedTableTest::SetUp();
        tlmn_test::loadTableSheets();
    }

    // Looked up afresh on each call, so it follows the running scene when a test joins another
    // table. Don't keep the pointer across a new join.
    SAMView* view() const { return table_test::runningView<SAMView>(); }

    // 3900 of a hand in play: me in chair 0 with my cards, Binh in chair 1 with `binhCards`.
    static std::vector<char> restoreBody(const std::vector<int>& myCards, int binhCards,
                                         const std::vector<int>& last, int prompt) {
        // The fields must be written in exactly the order the listener reads them, because the
        // body carries no field names.
        Body b(3900);
        b.longv(1000).intv(3).byteList({3, 3, 0, 0});
        // This 2 matches the two records that follow; another player needs a new count, a new
        // record and a status other than 0 above.
        b.shortv(2);
        tlmn_test::record(b, 11, "Me");
        tlmn_test::record(b, 12, "Binh");
        b.shortv(2).boolean(false).boolean(true);
        // My count comes from the same vector as the ids written next, so the two can't disagree.
        // Binh's hand is just a number, as his card ids aren't part of the body.
        b.byteList({static_cast<int>(myCards.size()), binhCards});
        b.byteList(myCards).byteList(last);
        // The prompt is the last byte, and the one value in this closing group that a caller can
        // vary.
        b.byte(0).byte(20).byte(0).byte(7).byte(0).byte(0).byte(prompt);
        return b;
    }
};

}  // namespace sam_test
