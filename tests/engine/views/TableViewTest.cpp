/*
 * Checks which rows a TableView shows, how it reuses their cells and what it tells its delegate.
 * One Rows object is both data source and delegate: it keeps the cells it hands out and logs touch
 * and recycle calls with the row number of the cell. With ten rows of 50 points the content is 500
 * high, and the 200 point view shows four rows at the tested offsets. Scrolling, reloading and
 * updating a row send cells to a queue, from which the data source takes them again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/views/TableView.h"

namespace eng {
namespace testing {
namespace {

// Rows of 50 points; each new cell runs an endless action so recycling can be seen to stop it.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(200, 50); }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned /*idx*/) override {
        // Gives null when no cell is waiting for reuse; only then is a new one made.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            created.push_back(cell);
        }
        // Runs on reused cells too. If recycling left the old action running, the cell would end
        // up with two.
        action[cell] = cell->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
        handedOut.push_back(cell);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { add("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { add("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { add("unhighlight", cell); }
    // The cell still has its old row number during this call, so the log shows which row left.
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override {
        add("recycle", cell);
        recycled.push_back(cell);
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    void add(const std::string& what, TableViewCell* cell) {
        log.push_back(what + ":" + std::to_string(cell->getIdx()));
    }

    unsigned count = 10;
    int scrolls = 0;
    Log log;
    // These references keep the cells alive, so a later pointer comparison cannot meet a new cell
    // at an old address.
    std::vector<RefPtr<TableViewCell>> created, handedOut, recycled;
    std::map<TableViewCell*, RefPtr<Action>> action;  // the latest one run on each cell
};

// A 200 x 200 table at (100, 100): four rows in view.
class TableViewTest : public ViewsTest {
protected:
    // Makes a table that is filled and on stage, with the log emptied. A second call lets go of
    // the table before it, so a loop has to remove that one from the scene itself.
    TableView* makeTable(TableView::VerticalFillOrder order = TableView::VerticalFillOrder::BOTTOM_UP) {
        table = TableView::create(&rows, Size(200, 200));
        keep = table;
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows);
        table->setPosition(100, 100);
        table->reloadData();
        scene->addChild(table);
        rows.log.clear();
        return table;
    }
    std::vector<unsigned> shownRows() const {
        std::vector<unsigned> out;
        // Not sorted here, so the expected lists also check that the table keeps its cells in row
        // order.
        for (const RefPtr<TableViewCell>& c : table->getUsedCells()) out.push_back(c->getIdx());
        return out;
    }
    // World point on the middle of row idx.
    Vec2 onRow(unsigned idx) const {
        // The row offset is its lower left corner, and (100, 25) is half of a 200 x 50 row. The
        // result depends on the current scroll offset, so take it after scrolling.
        return table->getContainer()->convertToWorldSpace(table->offsetFromIndex(idx) + Vec2(100, 25));
    }

    Rows rows;
    TableView* table = nullptr;
    RefPtr<TableView> keep;
};

TEST_F(TableViewTest, FirstViewShowsTheTopInEitherFillOrder) {
    struct Case {
        TableView::VerticalFillOrder order;
        std::vector<unsigned> shown;
        unsigned topRow;  // the row at the container's top
    };
    // At offset -300 the view covers container y 300..500. Bottom-up puts row i at 50 x i, which
    // gives rows 6 to 9; top-down puts it at 450 - 50 x i, which gives rows 0 to 3.
    const std::vector<Case> cases = {
        {TableView::VerticalFillOrder::BOTTOM_UP, {6, 7, 8, 9}, 9},
        {TableView::VerticalFillOrder::TOP_DOWN, {0, 1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order == TableView::VerticalFillOrder::BOTTOM_UP ? "bottom-up" : "top-down");
        makeTable(c.order);
        EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
        EXPECT_EQ(shownRows(), c.shown);
        EXPECT_EQ(table->offsetFromIndex(c.topRow), Vec2(0, 450));
        for (const RefPtr<TableViewCell>& cell : table->getUsedCells()) {
            // Row offsets are corners, so the cells must be anchored at their corner to line up
            // with them.
            EXPECT_EQ(cell->getAnchorPoint(), Vec2(0, 0));
            EXPECT_EQ(cell->getParent(), table->getContainer());
        }
        table->removeFromParent();
    }
}

// A reload keeps the offset once there are rows, but a table filled for the first time has to move
// to the top.
TEST_F(TableViewTest, RowsArrivingAfterCreationStillShowTheTop) {
    rows.count = 0;
    makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_TRUE(table->getUsedCells().empty());
    rows.count = 10;
    table->reloadData();
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{0, 1, 2, 3}));
}

TEST_F(TableViewTest, RecycledCellsStopAndComeBackOldestFirst) {
    makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    // A copy, since the table's own list changes with the scroll.
    const std::vector<RefPtr<TableViewCell>> first = table->getUsedCells();  // rows 0..3
    ASSERT_EQ(first.size(), 4u);
    const size_t made = rows.created.size();
    // Taken before scrolling, because reusing the cell replaces its entry in the map.
    const RefPtr<Action> row0Action = rows.action[first[0].get()];
    const RefPtr<Action> row2Action = rows.action[first[2].get()];
    // From here on the list holds only the cells asked for by the scroll.
    rows.handedOut.clear();
    table->setContentOffset(Vec2(0, -200));  // two rows further down: 2..5
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{2, 3, 4, 5}));
    EXPECT_EQ(rows.log, (Log{"recycle:0", "recycle:1"}));
    // Row 4 takes the cell row 0 left, row 5 the one of row 1; nothing new was made.
    ASSERT_EQ(rows.handedOut.size(), 2u);
    EXPECT_EQ(rows.handedOut[0].get(), first[0].get());
    EXPECT_EQ(rows.handedOut[1].get(), first[1].get());
    EXPECT_EQ(rows.created.size(), made);
    // Recycling removed them with cleanup: the endless action is gone.
    EXPECT_EQ(row0Action->getTarget(), nullptr);
    // Row 2 stayed in view, so its cell was left alone and its first action still runs.
    EXPECT_EQ(row2Action->getTarget(), first[2].get());
    EXPECT_EQ(first[2]->getNumberOfRunningActions(), 1u);
}

TEST_F(TableViewTest, ReloadDataRecyclesEverythingAndKeepsTheOffset) {
    makeTable();
    // The view now covers container y 150..350, which is rows 3 to 6 in bottom-up order.
    table->setContentOffset(Vec2(0, -150));
    const std::vector<unsigned> before = shownRows();
    rows.log.clear();
    rows.recycled.clear();
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -150));
    EXPECT_EQ(shownRows(), before);
    // The same rows come back, yet each of their cells was recycled first.
    EXPECT_EQ(rows.recycled.size(), before.size());
    // Fewer rows: the offset still stays (now above the two rows left, so none is in view).
    rows.count = 2;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -150));
    EXPECT_TRUE(table->getUsedCells().empty());
}

TEST_F(TableViewTest, UpdateCellAtIndexAsksForThatRowAgain) {
    makeTable();
    // Rows 6 to 9 are in view, so row 7 has a cell.
    TableViewCell* old = table->cellAtIndex(7);
    ASSERT_NE(old, nullptr);
    rows.handedOut.clear();
    table->updateCellAtIndex(7);
    EXPECT_EQ(rows.log, (Log{"recycle:7"}));
    ASSERT_EQ(rows.handedOut.size(), 1u);
    EXPECT_EQ(table->cellAtIndex(7), rows.handedOut[0].get());
    // A row out of view has no cell, even though it exists.
    EXPECT_EQ(table->cellAtIndex(2), nullptr);
    table->updateCellAtIndex(99);  // no such row
    EXPECT_EQ(rows.handedOut.size(), 1u);
}

// Pressing highlights and lifting unhighlights before the touch is reported. Once a drag passes
// the threshold the cell is unhighlighted a single time and no touch follows.
TEST_F(TableViewTest, TapHighlightsThenTouchesAndADragForgetsTheCell) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // relative to the start
        Log expected;
    };
    // Moves are measured from the start and do not add up: (-1, 4) is 4 points up from the press,
    // still under the threshold.
    const std::vector<Case> cases = {
        {"tap", {}, {"highlight:7", "unhighlight:7", "touched:7"}},
        {"wobble under the threshold", {{2, 3}, {-1, 4}}, {"highlight:7", "unhighlight:7", "touched:7"}},
        {"drag", {{0, 5}, {0, 30}}, {"highlight:7", "unhighlight:7"}},
    };
    makeTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drag row moves the content, so each row starts again from the top, where row 7 is in
        // view.
        table->setContentOffset(Vec2(0, -300));
        frames(30);  // any slide or bounce is over
        rows.log.clear();
        const Vec2 start = onRow(7);
        began(start);
        for (const Vec2& m : c.moves) moved(start + m);
        // Lifts at the last move, or at the start when there was none.
        ended(start + (c.moves.empty() ? Vec2() : c.moves.back()));
        Log taps;  // the drag also recycles rows
        for (const std::string& line : rows.log)
            if (line.rfind("recycle", 0) != 0) taps.push_back(line);
        EXPECT_EQ(taps, c.expected);
    }
}

TEST_F(TableViewTest, TouchOffTableSeesNothing) {
    makeTable();
    table->setTouchEnabled(false);
    began(onRow(7));
    ended(onRow(7));
    EXPECT_TRUE(rows.log.empty());
    table->setTouchEnabled(true);
    // Changed while the table is on stage and taking touches; it must go on receiving them. The
    // exact log below also shows that the touches made while it was off left nothing behind.
    table->setTouchPriority(-500);
    began(onRow(8));
    ended(onRow(8));
    EXPECT_EQ(rows.log, (Log{"highlight:8", "unhighlight:8", "touched:8"}));
}

TEST_F(TableViewTest, ScrollingTellsTheDelegate) {
    makeTable();
    // Building the table may scroll it, so the count starts after that.
    rows.scrolls = 0;
    table->setContentOffset(Vec2(0, -100), true);
    frames(20);
    // The animated move takes 0.15 s, which is 9 frames with one call each.
    EXPECT_EQ(rows.scrolls, 9);
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace testing
}  // namespace eng
