/*
 * Checks the table that lays cells out in several columns or rows, and the page view tested along
 * with it. A GridSource supplies the cells and counts how many were made, reused and recycled,
 * which lets the tests follow recycling as well as layout. The place helper puts a table on stage
 * and loads it, and drag plays one finger through the director. Cell 0 sits at the bottom left, so
 * in a vertical table the highest indices are at the top, where the first screen opens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableFixtures.h"
#include "engine/input/Touch.h"
#include "ui/MultiRowTableViewUtil.h"
#include "ui/PageView.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;
using widgets_test::GridSource;
using widgets_test::shownIndices;

namespace {

using Dir = ScrollView::Direction;

class MultiRowTableViewTest : public toolkit_test::ToolkitTest {
protected:
    // A table on stage with its bottom left at `origin`.
    template <class T = MultiRowTableViewUtil>
    T* place(GridSource& source, Size view, Dir direction, Vec2 origin = Vec2(100, 100)) {
        T* table = T::create(&source, view);
        table->delegate = &source;
        table->setDirection(direction);
        table->setPosition(origin);
        scene->addChild(table);
        // Comes last because the layout depends on the direction and the cells on the source, and
        // both must be set by then.
        table->reloadData();
        return table;
    }

    // One finger from `from`, moved in 10-point steps by `by`, then lifted.
    void drag(Vec2 from, Vec2 by) {
        director()->touchBegan(1, from);
        frame();
        // The longer axis sets the number of moves, so 150 points make 15. No movement gives 0
        // steps, so the loop with its division is skipped and the gesture is a plain tap.
        const int steps = int(std::max(std::fabs(by.x), std::fabs(by.y)) / 10);
        for (int i = 1; i <= steps; ++i) {
            director()->touchMoved(1, from + by * (float(i) / steps));
            frame();
        }
        director()->touchEnded(1, from + by);
        frame();
    }
};

// In a vertical table the lines are columns, in a horizontal one they are rows.
struct LayoutRow {
    const char* name;
    Dir direction;
    Size view;
    Size cell;
    unsigned count;
    unsigned lines;
    Size content;
    std::vector<std::pair<unsigned, Vec2>> positions;
};

TEST_F(MultiRowTableViewTest, LaysCellsOutInColumnsOrRows) {
    // Lines are the whole cells that fit across the view: 600 / 160 gives 3. Each then gets a slot
    // of 600 / 3 = 200 with its cell centred, so cell 0 starts at (200 - 160) / 2 = 20 and cell 4,
    // in the second column, at 200 + 20 = 220. A view smaller than a cell still gets one line, and
    // the content grows beyond the view.
    const std::vector<LayoutRow> rows = {
        {"four columns",
         Dir::VERTICAL,
         Size(600, 200),
         Size(150, 100),
         10,
         4,
         Size(600, 300),
         {{0, Vec2(0, 0)}, {5, Vec2(150, 100)}, {9, Vec2(150, 200)}}},
        {"three centred columns",
         Dir::VERTICAL,
         Size(600, 200),
         Size(160, 100),
         5,
         3,
         Size(600, 200),
         {{0, Vec2(20, 0)}, {4, Vec2(220, 100)}}},
        {"two rows",
         Dir::HORIZONTAL,
         Size(300, 555),
         Size(100, 277),
         5,
         2,
         Size(300, 554),
         {{0, Vec2(0, 0)}, {1, Vec2(0, 277)}, {2, Vec2(100, 0)}}},
        {"view narrower than a cell",
         Dir::VERTICAL,
         Size(100, 200),
         Size(150, 100),
         3,
         1,
         Size(150, 300),
         {{0, Vec2(0, 0)}, {1, Vec2(0, 100)}}},
        {"view lower than a cell",
         Dir::HORIZONTAL,
         Size(300, 50),
         Size(100, 80),
         4,
         1,
         Size(400, 80),
         {{0, Vec2(0, 0)}, {3, Vec2(300, 0)}}},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        GridSource source(row.cell, row.count);
        MultiRowTableViewUtil* table = place(source, row.view, row.direction);
        EXPECT_EQ(table->getLineCount(), row.lines);
        EXPECT_EQ(table->getContentSize(), row.content);
        for (const auto& [idx, at] : row.positions) {
            EXPECT_EQ(table->offsetFromIndex(idx), at) << idx;
            // The way back from a point to an index is tested at the middle of the cell, away from
            // edges shared with its neighbours.
            EXPECT_EQ(table->indexFromOffset(at + Vec2(row.cell.width / 2, row.cell.height / 2)), int(idx));
        }
        // The source lives for one round only, so the table has to leave the stage before it is
        // gone.
        table->removeFromParent();
    }
}

TEST_F(MultiRowTableViewTest, CellOfNoSizeShowsNothing) {
    // A size of zero would be a divisor when the cells per line are worked out, so the table must
    // fall back to one line and show nothing.
    GridSource source(Size(0, 0), 5);
    MultiRowTableViewUtil* table = place(source, Size(600, 200), Dir::VERTICAL);
    EXPECT_EQ(table->getLineCount(), 1u);
    EXPECT_TRUE(shownIndices(table).empty());
    // Zero columns and a direction that is neither vertical nor horizontal must end in the same
    // fallback.
    table->setColCount(0);
    table->setDirection(Dir::BOTH);
    table->reloadData();
    EXPECT_EQ(table->getLineCount(), 1u);
    EXPECT_TRUE(shownIndices(table).empty());
}

TEST_F(MultiRowTableViewTest, FirstScreenShowsTheTopRowsAndScrollingRecycles) {
    GridSource source(Size(150, 100), 40);  // 10 rows of 4
    MultiRowTableViewUtil* table = place(source, Size(600, 200), Dir::VERTICAL);
    // Ten rows make the content 1000 high, so 200 - 1000 = -800 brings its top edge to the top of
    // the view. Rows 8 and 9 are then visible, which are cells 32 to 39.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{32, 33, 34, 35, 36, 37, 38, 39}));
    // Loading has already used the counters, so the checks below work with differences.
    const int madeFirst = source.made;
    const int reusedFirst = source.reused;

    // Rows 4 and 5 in view; the top-right corner reaches the first cell of row 7.
    table->setContentOffset(Vec2(0, -400));
    std::vector<unsigned> shown = shownIndices(table);
    // The view's top-right corner is at (600, 600) in the container, which is row 6 and column 4,
    // so the last index is 6 * 4 + 4 = 28. Cells 16 to 28 make 13.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown.front(), 16u);
    EXPECT_EQ(shown.back(), 28u);
    EXPECT_EQ(table->cellAtIndex(36), nullptr);
    EXPECT_EQ(source.reused, reusedFirst + 8);  // every cell that left was handed out again
    // Thirteen cells are needed and eight came back from the old screen, so only five are new.
    EXPECT_EQ(source.made, madeFirst + 5);
    // Nothing gets lost: a cell handed out, whether new or reused, is either still shown or has
    // been recycled.
    EXPECT_EQ(source.recycled + int(shown.size()), source.made + source.reused);
}

TEST_F(MultiRowTableViewTest, ReloadWithNoCellsStaysEmptyAndSilent) {
    GridSource source(Size(150, 100), 6);
    MultiRowTableViewUtil* table = place(source, Size(600, 200), Dir::VERTICAL);
    EXPECT_FALSE(shownIndices(table).empty());
    source.count = 0;
    // Cleared after the first load, so that only scroll reports caused by the empty reload are
    // counted.
    source.scrolls = 0;
    table->reloadData();
    EXPECT_TRUE(shownIndices(table).empty());
    EXPECT_EQ(source.scrolls, 0);
    // The six cells shown before are kept for reuse, not thrown away.
    EXPECT_EQ(table->getFreeCellCount(), 6u);
}

TEST_F(MultiRowTableViewTest, InsertAndRemoveRenumberTheCellsInUse) {
    GridSource source(Size(150, 100), 4);
    MultiRowTableViewUtil* table = place(source, Size(600, 200), Dir::VERTICAL);
    ASSERT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1, 2, 3}));
    TableViewCell* oldTwo = table->cellAtIndex(2);
    // The source must know the new count before the insert, since the table asks it for cells.
    source.count = 5;
    table->insertCellAtIndex(2);
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    // The cell that was number 2 is the same object under a new index. It is moved and not built
    // again, so its position must follow as well.
    EXPECT_EQ(table->cellAtIndex(3), oldTwo);
    EXPECT_EQ(oldTwo->getPosition(), table->offsetFromIndex(3));

    table->removeCellAtIndex(1);
    EXPECT_EQ(shownIndices(table), (std::vector<unsigned>{0, 1, 2, 3}));
    // Removing a cell before it brings the same object back from index 3 to 2.
    EXPECT_EQ(table->cellAtIndex(2), oldTwo);
    table->removeCellAtIndex(9);  // past the end: nothing
    EXPECT_EQ(shownIndices(table).size(), 4u);
}

TEST_F(MultiRowTableViewTest, TapSelectsTheCellUnlessTheFingerDraggedAway) {
    struct Row {
        Vec2 by;
        bool tapped;
    };
    // A finger may wander a little and still tap: 80 points are accepted, while 100, the height of
    // a cell, are not.
    const std::vector<Row> rows = {{Vec2(0, 0), true}, {Vec2(0, 80), true}, {Vec2(0, 100), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.by.y);
        GridSource source(Size(150, 100), 40);
        MultiRowTableViewUtil* table = place(source, Size(600, 300), Dir::VERTICAL);
        table->setContentOffset(Vec2(0, -500));  // rows 5 to 7 in view
        // (175, 150) in the view: container (175, 650), the second cell of row 6.
        drag(Vec2(275, 250), row.by);
        if (row.tapped) {
            EXPECT_EQ(source.touched, std::vector<unsigned>{25});
        } else {
            EXPECT_TRUE(source.touched.empty());
        }
        // Highlighting starts with the touch and must be undone once, whether or not the gesture
        // ends as a tap.
        EXPECT_EQ(source.events, (std::vector<std::string>{"hi25", "un25"}));
        table->removeFromParent();
        frame();
    }
}

TEST_F(MultiRowTableViewTest, DisabledTouchMoveNeitherScrollsNorCancelsTheTap) {
    GridSource source(Size(150, 100), 40);
    MultiRowTableViewUtil* table = place(source, Size(600, 300), Dir::VERTICAL);
    table->setEnableTouchMove(false);
    const Vec2 before = table->getContentOffset();
    // The drag of 150 is longer than the one that cancels a tap in the test above, so only the
    // switched-off movement can explain the tap that follows.
    drag(Vec2(275, 250), Vec2(0, 150));
    EXPECT_EQ(table->getContentOffset(), before);
    EXPECT_EQ(source.touched.size(), 1u);
}

TEST_F(MultiRowTableViewTest, HiddenTableTapsNothingAndTakesTheNextTouch) {
    GridSource source(Size(150, 100), 8);
    MultiRowTableViewUtil* table = place(source, Size(600, 200), Dir::VERTICAL);
    director()->touchBegan(1, Vec2(175, 150));
    frame();
    // Hidden while the finger is down: the release must not select a cell, yet the table has to
    // let go of that touch, or it would miss the next one.
    table->setVisible(false);
    director()->touchEnded(1, Vec2(175, 150));
    frame();
    EXPECT_TRUE(source.touched.empty());
    table->setVisible(true);
    director()->tap(Vec2(175, 150));
    frame();
    EXPECT_EQ(source.touched.size(), 1u);
}

// ---------------------------------------------------------------- pages

// Counts the pages a page view reports.
class PageListener : public Ref {
public:
    // The page number travels in the pointer itself, so it is converted back and never
    // dereferenced.
    void onPage(Node*, void* data) { pages.push_back(int(reinterpret_cast<intptr_t>(data))); }
    std::vector<int> pages;
};

TEST_F(MultiRowTableViewTest, PageCountsFollowTheViewAndCells) {
    struct Row {
        Size view;
        unsigned count;
        int perPage, last;
    };
    // A view of 900 by 320 holds 2 * 2 cells of 450 by 160. 99 cells need 25 pages, so the last is
    // 24, and 8 fill exactly two. Without cells the last page is 0, not -1.
    const std::vector<Row> rows = {
        {Size(900, 320), 99, 4, 24},
        {Size(900, 320), 0, 4, 0},
        {Size(900, 320), 8, 4, 1},
        {Size(100, 100), 3, 1, 2},  // smaller than a cell: one cell a page
    };
    for (const Row& row : rows) {
        GridSource source(Size(450, 160), row.count);
        PageView* pages = place<PageView>(source, row.view, Dir::HORIZONTAL);
        EXPECT_EQ(pages->getCellNumPerPage(), row.perPage);
        EXPECT_EQ(pages->getLastPage(), row.last);
        pages->removeFromParent();
    }
}

TEST_F(MultiRowTableViewTest, SwipeMovesOnePageTowardsTheFinger) {
    struct Row {
        const char* name;
        int startPage;
        float by;
        int page;
        bool heard;
    };
    // A drag of 150 turns the page and one of 100 does not. At either end the page stays where it
    // is, but the listener still hears of it.
    const std::vector<Row> rows = {
        {"left from the first", 0, -150, 1, true},  {"right from the first", 0, 150, 0, true},
        {"right from the second", 1, 150, 0, true}, {"left at the last", 24, -150, 24, true},
        {"short drag", 0, -100, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GridSource source(Size(450, 160), 99);
        PageView* pages = place<PageView>(source, Size(900, 320), Dir::HORIZONTAL, Vec2(0, 100));
        RefPtr<PageListener> listener(new PageListener());
        listener->release();
        pages->setEventPageListenner(listener.get(), callfuncND_selector(PageListener::onPage));
        pages->floatToPage(row.startPage);
        // Gives the move to the starting page time to finish before the swipe begins.
        advance(0.5f);
        ASSERT_EQ(pages->getCurrentPage(), row.startPage);

        drag(Vec2(500, 260), Vec2(row.by, 0));
        advance(0.5f);
        if (row.heard) {
            EXPECT_EQ(pages->getContentOffset(), Vec2(-900.0f * row.page, 0));
            // The listener was already set when the table floated to its starting page, so a
            // single entry means that only the swipe is reported.
            EXPECT_EQ(listener->pages, std::vector<int>{row.page});
        } else {
            EXPECT_EQ(pages->getContentOffset(), Vec2(-100, 0));  // left where released
            EXPECT_TRUE(listener->pages.empty());
        }
        EXPECT_EQ(pages->getCurrentPage(), row.page);
        EXPECT_FALSE(shownIndices(pages).empty());
        // Four cells make a page, so page 1 begins with cell 4 and page 24 with cell 96.
        EXPECT_EQ(shownIndices(pages).front(), unsigned(row.page * 4));
        pages->removeFromParent();
        frame();
    }
}

}  // namespace
