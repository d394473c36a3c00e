/*
 * Exercises three ways of choosing one thing from several: a tab bar, a drop-down select box and a
 * radio menu. Taps go through the director, and one Owner object receives the callbacks, recording
 * who was tapped and which rows were picked. For the tab bar the Owner also has to hand the tap
 * on, since the bar changes its current tab only when told. Most sprites are empty ones of a given
 * size, so the expected positions follow from plain sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "support/LogCapture.h"
#include "ui/LabelUtil.h"
#include "ui/RadioMenu.h"
#include "ui/SelectBoxUtil.h"
#include "ui/TabUtil.h"
#include "ui/TabViewUtil.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

class ChoiceWidgetsTest : public toolkit_test::ToolkitTest {};

// Owner of a tab bar or a radio menu: passes tab taps on and counts activations.
class Owner : public Ref, public SelectBoxDelegate {
public:
    // The tap is recorded before it is passed on, so the list shows what reached the owner
    // whatever the bar makes of it.
    void onTab(Ref* sender) {
        taps.push_back(sender);
        if (bar) bar->onTabSelect(sender);
    }
    void onSelectItem(SelectBoxUtil*, int index) override { picks.push_back(index); }
    // Stays null for the radio menu, whose items report to the same callback.
    TabViewUtil* bar = nullptr;
    std::vector<Ref*> taps;
    std::vector<int> picks;
};

// Both looks of the button have the same size, so selecting a tab does not shift its neighbours.
TabUtil* makeTab(Owner* owner, float width) {
    return new TabUtil(Sprite::createEmpty(Size(width, 40)), Sprite::createEmpty(Size(width, 40)), owner,
                       menu_selector(Owner::onTab));
}

// ---------------------------------------------------------------- tabs

TEST_F(ChoiceWidgetsTest, TabsSitSideBySideAndTheFirstIsCurrent) {
    RefPtr<Owner> owner(new Owner());
    owner->release();
    TabViewUtil* bar = TabViewUtil::create();
    owner->bar = bar;
    scene->addChild(bar);
    bar->setTabGap(10);
    for (float w : {120.0f, 100.0f, 80.0f}) bar->addTab(makeTab(owner.get(), w));

    // A tab starts where the previous one ends plus the gap: 120 + 10 = 130, then 130 + 100 + 10 =
    // 240.
    EXPECT_EQ(bar->getTabPositionX(1), 130);
    EXPECT_EQ(bar->getTabPositionX(2), 240);
    EXPECT_EQ(bar->getTabAt(2)->getButton()->getPosition(), Vec2(240, 0));
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    EXPECT_TRUE(bar->getTabAt(0)->getArea()->isVisible());
    EXPECT_FALSE(bar->getTabAt(1)->getArea()->isVisible());
    // The area of a tab that is not current is hidden and also parked far off the screen.
    EXPECT_EQ(bar->getTabAt(1)->getArea()->getPosition(), Vec2(10000, 10000));

    // The current tab's button is disabled: a tap on it reaches nobody.
    director()->tapNode(bar->getTabAt(0)->getButton());
    frame();
    EXPECT_TRUE(owner->taps.empty());

    director()->tapNode(bar->getTabAt(1)->getButton());
    frame();
    // Two taps were made, but the first hit the disabled button, so only the second is recorded.
    ASSERT_EQ(owner->taps.size(), 1u);
    EXPECT_EQ(bar->getCurrentTab(), bar->getTabAt(1));
    EXPECT_TRUE(bar->getTabAt(1)->getArea()->isVisible());
    EXPECT_TRUE(bar->getTabAt(1)->getArea()->isTouchEnabled());
    EXPECT_FALSE(bar->getTabAt(0)->getArea()->isVisible());
    // Touch has to go off together with the view, or the hidden area could still react to taps.
    EXPECT_FALSE(bar->getTabAt(0)->getArea()->isTouchEnabled());
    EXPECT_TRUE(bar->getTabAt(0)->getButton()->isEnabled());

    // The sender is a valid object but belongs to no tab, so the current index must stay as it is.
    bar->onTabSelect(owner.get());  // not a tab button
    EXPECT_EQ(bar->getCurrentIndex(), 1);
}

TEST_F(ChoiceWidgetsTest, DisablingTheCurrentTabOfTwoSelectsTheOther) {
    RefPtr<Owner> owner(new Owner());
    owner->release();
    TabViewUtil* bar = TabViewUtil::create();
    scene->addChild(bar);
    bar->addTab(makeTab(owner.get(), 100));
    bar->addTab(makeTab(owner.get(), 100));
    // Index 0 is current, so hiding its button must also move the selection, or the bar would show
    // the area of a tab that can no longer be tapped.
    bar->disableTab(0);
    EXPECT_FALSE(bar->getTabAt(0)->getButton()->isVisible());
    EXPECT_EQ(bar->getCurrentIndex(), 1);
    EXPECT_TRUE(bar->getTabAt(1)->isSelected());
    EXPECT_FALSE(bar->getTabAt(0)->isSelected());
    bar->disableTab(5);  // no such tab
    EXPECT_EQ(bar->getCurrentIndex(), 1);
}

// ---------------------------------------------------------------- select box

class SelectBoxTest : public ChoiceWidgetsTest {
protected:
    // The box's frame is a picture only this test names; its placeholder is enough here.
    testsupport::LogCapture quiet;
    void SetUp() override {
        ChoiceWidgetsTest::SetUp();
        // Held by the fixture, because the box reports to it for the whole test.
        owner.reset(new Owner());
        owner->release();
        box = SelectBoxUtil::create("napthe/bg_input.png", "Pick a network", 60);
        box->delegate = owner.get();
        box->setTouchPriority(-10);
        box->setPosition(Vec2(640, 600));  // box from (440, 570) to (840, 630), the list below it
        scene->addChild(box);
    }
    // Ids start at 100 while names count from 0, so a mix-up of index and id is noticed: row 1 has
    // id 101 and the name "Net 1".
    static std::vector<st_Vendor> rows(int n) {
        std::vector<st_Vendor> out;
        for (int i = 0; i < n; ++i) out.push_back({100 + i, "Net " + std::to_string(i)});
        return out;
    }
    void tap(Vec2 p) {
        director()->tap(p);
        frame();
    }
    RefPtr<Owner> owner;
    SelectBoxUtil* box = nullptr;
};

TEST_F(SelectBoxTest, ListShowsAtMostFourAndAHalfRows) {
    struct Row {
        int count;
        float height;
    };
    // The height is 36 plus 60 for each row, up to four rows: 36 + 2 * 60 = 156 and 36 + 4 * 60 =
    // 276. Seven rows stay at 276 and have to be scrolled.
    for (const Row& row : std::vector<Row>{{0, 36}, {2, 156}, {4, 276}, {7, 276}}) {
        box->setData(rows(row.count));
        EXPECT_FLOAT_EQ(box->getList()->getContentSize().height, row.height) << row.count;
        EXPECT_EQ(box->getTable()->getViewSize(), box->getList()->getContentSize());
        // The table hangs from the list's top edge.
        EXPECT_EQ(box->getTable()->boundingBox().getMaxY(), row.height);
    }
}

TEST_F(SelectBoxTest, TapOpensPicksAndClosesOnATapOutside) {
    box->setData(rows(3));
    EXPECT_EQ(box->getSelectData().id, -1);  // nothing picked yet
    tap(Vec2(600, 600));
    ASSERT_TRUE(box->isListOpen());

    // The list spans y 414..570: rows of 60 from the top, the second at 450..510.
    tap(Vec2(600, 480));
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(owner->picks, std::vector<int>{1});
    EXPECT_EQ(box->selectedIndex, 1);
    EXPECT_EQ(box->getBoxLabel()->getString(), "Net 1");
    EXPECT_EQ(box->getSelectData().id, 101);

    tap(Vec2(600, 600));
    ASSERT_TRUE(box->isListOpen());
    // This point lies outside both box and list, so the list closes and the earlier pick remains
    // the only one.
    tap(Vec2(100, 100));
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(owner->picks.size(), 1u);
}

TEST_F(SelectBoxTest, DragInsideTheListReleasedOutsideKeepsItOpen) {
    box->setData(rows(7));
    tap(Vec2(600, 600));
    // The finger travels 150 units in one move. That must neither pick a row nor count as the tap
    // that closes the list.
    director()->touchBegan(1, Vec2(600, 450));
    frame();
    director()->touchMoved(1, Vec2(600, 300));
    frame();
    director()->touchEnded(1, Vec2(600, 300));
    frame();
    EXPECT_TRUE(box->isListOpen());
    EXPECT_TRUE(owner->picks.empty());
}

TEST_F(SelectBoxTest, PickPastTheCurrentRowsIsNoPick) {
    box->setData(rows(5));
    tap(Vec2(600, 600));
    // The table is moved to one end of its range first, so the change to fewer rows also meets an
    // offset set for the longer list.
    box->getTable()->setContentOffset(box->getTable()->maxContainerOffset());
    frame();
    // Valid for five rows but past the end of the two that follow. The index is kept, so the
    // lookup itself must check the range and answer with id -1 and no name.
    box->selectedIndex = 4;
    box->setData(rows(2));
    EXPECT_EQ(box->selectedIndex, 4);  // kept, as the owners see it
    const st_Vendor picked = box->getSelectData();
    EXPECT_EQ(picked.id, -1);
    EXPECT_EQ(picked.name, "");
}

// ---------------------------------------------------------------- radio menu

// A menu item that records its activations and shows which look it has.
MenuItemSprite* radioItem(Owner* owner, float x) {
    MenuItemSprite* item =
        MenuItemSprite::create(Sprite::createEmpty(Size(50, 50)), Sprite::createEmpty(Size(50, 50)), owner,
                               menu_selector(Owner::onTab));
    item->setPosition(Vec2(x, 0));
    return item;
}

TEST_F(ChoiceWidgetsTest, RadioItemsToggleAndTheLastPickIsRemembered) {
    RefPtr<Owner> owner(new Owner());
    owner->release();
    MenuItemSprite* a = radioItem(owner.get(), 0);
    MenuItemSprite* b = radioItem(owner.get(), 100);
    // The order of the arguments matters: the first item is the one selected when the menu enters
    // the scene.
    RadioMenu* menu = RadioMenu::create(a, b);
    menu->setPosition(Vec2(0, 0));
    scene->addChild(menu);
    // Entering picks the first item.
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(menu->getLastSelectItem(), a);

    director()->tapNode(b);
    frame();
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getLastSelectItem(), b);

    director()->tapNode(b);
    frame();
    EXPECT_FALSE(b->isSelected());  // toggled off by the second touch
    // Toggling an item off does not clear the memory, so the last pick and the selected look can
    // differ.
    EXPECT_EQ(menu->getLastSelectItem(), b);
    EXPECT_EQ(owner->taps, (std::vector<Ref*>{b, b}));

    // With this set, a tap is still remembered and reported to the owner, but the item does not
    // take the selected look.
    menu->setSelectItemNotCheck(true);
    director()->tapNode(a);
    frame();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getLastSelectItem(), a);
    EXPECT_EQ(owner->taps.size(), 3u);

    // The looks are set directly here, past the menu, so the last pick stays with the item that
    // was tapped last.
    a->selected();
    b->selected();
    menu->unSelectedAllItem();
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getLastSelectItem(), a);
}

}  // namespace
