/*
 * Runs the notice ticker through virtual time and checks how lines are built, started, queued and
 * removed. Notices go in through MessageVO, which passes them to the bar while the bar is on stage
 * as its delegate. After onStartSchedule the ticks count notice times down and start a parked line
 * once the lead has fully entered. A line whose time is negative leaves at the end of its pass;
 * the others restart behind the current lead. The last test covers a separate mode, driven by
 * start and stop, that shows configured notices one at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "com/security/model/MessageVO.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"
#include "ui/NodeRun.h"
#include "ui/NotifyMessage.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// Right edge that the scrolling is measured from. The bar is created only W - 114 = 1166 wide, yet
// its lines park and start relative to W.
constexpr float W = 1280;

// The default time of 5 counts down to zero and stays there, so such a line never expires; tests
// that need a line to leave pass a negative time.
st_NotifyMessage2 notice(int id, const std::string& text, int time = 5) {
    st_NotifyMessage2 n;
    n.id = id;
    n.time = time;
    n.normalColor = {255, 255, 255};
    n.formatText = text;
    return n;
}

class NotifyMessageTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        bar = NotifyMessage::createNotifyMessage({}, 28, Color3B(255, 255, 255), Size(W - 114, 70));
        scene->addChild(bar);
    }
    void TearDown() override {
        // The delegate test takes the bar off stage itself and nulls the pointer, so there may be
        // nothing left to remove.
        if (bar) bar->removeFromParent();
        ToolkitTest::TearDown();
    }
    static void load(std::vector<st_NotifyMessage2> notices) {
        MessageVO::getInst()->addMessages(std::move(notices));
    }
    // Borrowed pointer: the bar owns its lines, so a result must not be used once its line has
    // left. An index past the end throws instead of reading beyond the list.
    NodeRun* line(size_t i) const { return bar->getLines().at(i).get(); }
    // A parked line has no running action, which is how the tests tell waiting lines from
    // scrolling ones.
    static bool moving(NodeRun* l) { return l->getNumberOfRunningActions() > 0; }
    static float width(NodeRun* l) { return l->getContentSize().width; }
    // Steps frames until `done` or `seconds` of virtual time pass.
    template <class F>
    bool stepUntil(F done, float seconds) {
        // The condition is tested after each frame, so at least one frame runs even if it already
        // holds on entry.
        for (float t = 0; t < seconds; t += toolkit_test::kFrame) {
            frame();
            if (done()) return true;
        }
        return false;
    }
    NotifyMessage* bar = nullptr;
};

TEST_F(NotifyMessageTest, LineShowsPartsAndElementsInTheirColours) {
    struct Row {
        const char* name;
        std::string format;
        std::vector<std::string> elements;
        std::vector<st_NotifyColor> colours;
        std::vector<std::string> texts;
    };
    const st_NotifyColor red{255, 0, 0}, gold{255, 200, 0};
    // Text parts and elements alternate, and the first part gets a "- " prefix once there is an
    // element. In the second row the parts are "Player ", " won ", " at " and "table" with two
    // elements: the first two parts pair up with them, the last part closes the line, and " at "
    // is dropped.
    const std::vector<Row> rows = {
        {"two marks, two elements",
         "Player # won # today",
         {"An", "1.15K"},
         {red, gold},
         {"- Player ", "An", " won ", "1.15K", " today"}},
        {"parts past the elements but the last are dropped",
         "Player # won # at #table",
         {"An", "1.15K"},
         {red, gold},
         {"- Player ", "An", " won ", "1.15K", "table"}},
        {"no mark, no element", "Maintenance at 22:00", {}, {}, {"Maintenance at 22:00"}},
        {"no mark, one element", "Welcome", {"An"}, {red}, {"- Welcome", "An"}},
        {"more parts than elements", "a#b#c", {"X"}, {red}, {"- a", "X", "c"}},
        {"element without a colour", "a#b", {"X", "Y"}, {}, {"- a", "X", "b", "Y"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        st_NotifyMessage2 n = notice(1, row.format);
        n.elements = row.elements;
        n.colors = row.colours;
        RefPtr<NodeRun> l = bar->createTextLabel(&n);
        ASSERT_EQ(l->getChildrenCount(), row.texts.size());
        float x = 0;
        for (size_t i = 0; i < row.texts.size(); ++i) {
            auto* label = dynamic_cast<LabelUtil*>(l->getChildren()[i]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), row.texts[i]);
            EXPECT_EQ(label->getFontName(), "fonts/UTMNeoSansIntel.ttf");
            EXPECT_EQ(label->getPosition(), Vec2(x, 0));
            // Elements sit at odd positions, so label 3 is element 3 / 2 = 1. An element without a
            // colour of its own falls back to white.
            const bool element = row.texts.size() > 1 && i % 2 == 1;
            const Color3B want =
                element && i / 2 < row.colours.size()
                    ? Color3B(row.colours[i / 2].r, row.colours[i / 2].g, row.colours[i / 2].b)
                    : Color3B(255, 255, 255);
            EXPECT_EQ(label->getColor(), want) << i;
            x += label->getContentSize().width + (i + 1 < row.texts.size() ? 5 : 0);
        }
        // The last label of an even layout is an element followed by its gap.
        if (row.texts.size() % 2 == 0 && !row.elements.empty()) x += 5;
        // Labels are 5 points apart. Widths w0, w1 and w2 give w0 + 5 + w1 + 5 + w2, while two
        // labels give w0 + 5 + w1 + 5, because an element keeps its gap even at the end.
        EXPECT_EQ(l->getContentSize(), Size(x, 40));
    }
}

TEST_F(NotifyMessageTest, SingleNoticeLoadedWhileIdleStartsAtOnceAndLoops) {
    bar->onStartSchedule();
    EXPECT_FALSE(bar->getBackground()->isVisible());
    load({notice(1, "Jackpot tonight")});
    ASSERT_EQ(bar->getLines().size(), 1u);
    NodeRun* a = line(0);
    EXPECT_TRUE(moving(a));
    EXPECT_EQ(bar->getLead(), a);
    EXPECT_TRUE(bar->getBackground()->isVisible());
    EXPECT_TRUE(MessageVO::getInst()->getPreparedList().empty());

    // One pass takes (W + w) * 9 / W seconds; then it runs again from the right edge.
    const float pass = (W + width(a)) * 9 / W;
    advance(pass - 0.1f);
    EXPECT_LT(a->getPositionX(), 0);
    EXPECT_TRUE(stepUntil([&] { return a->getPositionX() > W; }, 0.3f));
    frame();
    EXPECT_TRUE(moving(a));
    // W + 5 is the parking position, so a smaller x shows that the new pass is already moving.
    EXPECT_LT(a->getPositionX(), W + 5);
    EXPECT_EQ(bar->getLines().size(), 1u);
}

TEST_F(NotifyMessageTest, LinesRunOneBehindTheOtherInOrder) {
    // Loaded before the bar starts: the lines exist once, not again when it starts.
    load({notice(1, "first notice"), notice(2, "second")});
    bar->onStartSchedule();
    ASSERT_EQ(bar->getLines().size(), 2u);
    NodeRun* a = line(0);
    NodeRun* b = line(1);
    EXPECT_TRUE(moving(a));
    EXPECT_FALSE(moving(b));
    EXPECT_EQ(b->getPosition(), Vec2(W + 5, 0));

    // b starts 4 points behind the edge within one tick of a having fully entered.
    ASSERT_TRUE(stepUntil([&] { return moving(b); }, 5));
    EXPECT_LT(a->getPositionX() + width(a), W);
    const float speed = (W + 5 + width(a)) / ((W + width(a)) * 9 / W);
    // Bounds how late b may start: a's tail can be at most 0.12 seconds of travel, about 17
    // points, inside the edge.
    EXPECT_GT(a->getPositionX() + width(a), W - speed * 0.12f);
    EXPECT_LE(b->getPositionX(), W + 4);
    EXPECT_EQ(bar->getLead(), b);

    // Then leads alternate: a parks at its pass end and restarts behind b.
    std::vector<NodeRun*> leads{a, b};
    stepUntil(
        [&] {
            // Only changes of lead are recorded, so the list gives the order of passes and not the
            // number of frames.
            if (bar->getLead() != leads.back()) leads.push_back(bar->getLead());
            return leads.size() >= 5;
        },
        60);
    EXPECT_EQ(leads, (std::vector<NodeRun*>{a, b, a, b, a}));
}

TEST_F(NotifyMessageTest, NoticesLoadedWhileRunningWaitTheirTurn) {
    bar->onStartSchedule();
    load({notice(1, "first notice")});
    NodeRun* a = line(0);
    advance(0.5f);
    load({notice(2, "second")});
    ASSERT_EQ(bar->getLines().size(), 2u);
    NodeRun* b = line(1);
    EXPECT_FALSE(moving(b));
    EXPECT_EQ(bar->getLead(), a);
    // The running list holds every notice the bar has taken over, including one whose line is
    // still parked.
    EXPECT_EQ(MessageVO::getInst()->getRunningList().size(), 2u);
    ASSERT_TRUE(stepUntil([&] { return moving(b); }, 10));
    EXPECT_LT(a->getPositionX() + width(a), W);
}

TEST_F(NotifyMessageTest, ExpiredLineLeavesAtItsPassEnd) {
    bar->onStartSchedule();
    load({notice(1, "gone soon", -1), notice(2, "stays", 3)});
    NodeRun* a = line(0);
    const float pass = (W + width(a)) * 9 / W;
    advance(pass + 0.2f);
    ASSERT_EQ(bar->getLines().size(), 1u);
    EXPECT_EQ(line(0)->getNotice()->id, 2);
    ASSERT_EQ(MessageVO::getInst()->getRunningList().size(), 1u);
    // A positive time falls by one a tick and stops at zero; such a line never leaves.
    EXPECT_EQ(MessageVO::getInst()->getRunningList()[0]->time, 0);
    EXPECT_TRUE(bar->getBackground()->isVisible());
    // Long enough for repeated passes, so a line at time zero would have had its chance to leave.
    advance(30);
    EXPECT_EQ(bar->getLines().size(), 1u);
}

// One tick lowers every time the wire can carry to the integer part of (time - dt), exactly.
TEST_F(NotifyMessageTest, TickCountsEveryWireTimeDown) {
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Row {
        int32_t time;
        float dt;
        int32_t after;
    };
    // A float holds whole numbers exactly only up to 16777216, so 16777219 would round to 16777220
    // before the subtraction. For kMax - 1 less 2.5 the result is kMax - 3.5, cut to kMax - 4. The
    // last row would fall below the int32 range and stops at kMin.
    const Row rows[] = {
        {5, 0.1f, 4},
        {1, 0.1f, 0},
        {0, 0.1f, 0},
        {-3, 0.1f, -3},
        {kMax, 0.1f, kMax - 1},
        {kMax - 1, 2.5f, kMax - 4},
        {16777219, 0.1f, 16777218},
        {kMin, 0.1f, kMin},
        {kMin + 1, 3.0f, kMin},
    };
    load({notice(1, "long notice")});
    // This is the record the bar itself counts down, so writing to it sets the start value for the
    // next onUpdate. The schedule is never started here, which leaves the explicit calls as the
    // only ticks.
    st_NotifyMessage2* running = MessageVO::getInst()->getRunningList().at(0).get();
    for (const Row& r : rows) {
        running->time = r.time;
        bar->onUpdate(r.dt);
        EXPECT_EQ(running->time, r.after) << r.time << " - " << r.dt;
    }
}

TEST_F(NotifyMessageTest, RemovedLeadPassesTheLeadOn) {
    bar->onStartSchedule();
    // The last line leaving leaves no lead and hides the bar.
    load({notice(1, "alone", -1)});
    NodeRun* a = line(0);
    advance((W + width(a)) * 9 / W + 0.2f);
    EXPECT_TRUE(bar->getLines().empty());
    EXPECT_EQ(bar->getLead(), nullptr);
    EXPECT_FALSE(bar->getBackground()->isVisible());
    EXPECT_TRUE(MessageVO::getInst()->getRunningList().empty());
    advance(1);  // ticks with no lead

    // A lead whose pass ends while the next line is still parked hands the lead to that line.
    load({notice(2, "lead", -1)});
    NodeRun* lead = line(0);
    advance(1);
    load({notice(3, "parked")});
    NodeRun* parked = line(1);
    ASSERT_FALSE(moving(parked));
    ASSERT_EQ(bar->getLead(), lead);
    // No frame runs between this call and the checks, so the expired line's removal and the start
    // of the parked one must both happen inside it.
    bar->runText(lead);  // its pass ends before the next tick
    ASSERT_EQ(bar->getLines().size(), 1u);
    EXPECT_EQ(bar->getLead(), parked);
    EXPECT_TRUE(moving(parked));
    // Longer than one pass, so the remaining line must restart behind itself and stay the lead.
    advance(20);
    EXPECT_EQ(bar->getLead(), parked);
    EXPECT_TRUE(moving(parked));
}

TEST_F(NotifyMessageTest, BarIsTheNoticeDelegateOnlyWhileOnStage) {
    EXPECT_EQ(MessageVO::getInst()->getDelegate(), bar);
    bar->removeFromParent();
    bar = nullptr;
    EXPECT_EQ(MessageVO::getInst()->getDelegate(), nullptr);
}

TEST_F(NotifyMessageTest, SingleLineModeCyclesTheConfigurationNotices) {
    // The configured notices are given at creation, so the fixture's empty bar has to be replaced.
    // TearDown then removes the new one.
    bar->removeFromParent();
    std::vector<st_NotifyMessage> list(2);
    list[0].name = "News one";
    list[1].name = "News two";
    bar = NotifyMessage::createNotifyMessage(list, 28, Color3B(255, 255, 255), Size(W - 114, 70));
    scene->addChild(bar);
    EXPECT_EQ(bar->getSingleLabel()->getString(), "News one");
    bar->start();
    EXPECT_TRUE(bar->isSingleLineRunning());
    // Each step lasts just long enough to move on to the next notice; with two notices the index
    // goes from 0 to 1 and wraps back to 0.
    advance(9.1f);
    EXPECT_EQ(bar->getCurrentIndex(), 1);
    EXPECT_EQ(bar->getSingleLabel()->getString(), "News two");
    advance(9.1f);
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    bar->stop();
    EXPECT_FALSE(bar->isSingleLineRunning());
    EXPECT_FALSE(bar->getBackground()->isVisible());
}

}  // namespace
