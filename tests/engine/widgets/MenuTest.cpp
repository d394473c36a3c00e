/*
 * Sends finger steps to menus and compares the selections, handler calls and touches passed on
 * with an exact log. Items, the handler and a claiming layer under the menu share that log, so it
 * shows both who got a touch and in which order. A menu that takes a press tracks one finger and
 * one item until that finger is lifted or cancelled, then returns to its waiting state. The later
 * tests use items directly: their layout in a menu, the look for each state, the zoom of a label
 * and the cycling of a toggle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemLabel.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/MenuItemToggle.h"
#include "support/LogCapture.h"

namespace eng {
namespace widgets_test {
namespace {

// Item logging "A+" when selected, "A-" when unselected; its handler logs "A!".
class LoggingItem : public MenuItem {
public:
    static LoggingItem* create(Log* log, const std::string& name, Vec2 centre, Size size = Size(100, 50)) {
        auto* item = new LoggingItem();
        // No target yet; the fixture sets one later for items that need a handler.
        item->initWithTarget(nullptr, nullptr);
        item->m_log = log;
        item->m_name = name;
        item->setContentSize(size);
        item->setPosition(centre);
        // Gives the creating reference to the pool, so the item lives on only if a menu or a
        // RefPtr takes it.
        item->autorelease();
        return item;
    }
    void selected() override {
        // The base call keeps the selected state that the tests read back through isSelected.
        MenuItem::selected();
        m_log->push_back(m_name + "+");
    }
    void unselected() override {
        MenuItem::unselected();
        m_log->push_back(m_name + "-");
    }
    const std::string& name() const { return m_name; }

private:
    Log* m_log = nullptr;
    std::string m_name;
};

// Target of the menu handlers.
class Handler : public Ref {
public:
    explicit Handler(Log* log) : m_log(log) {}
    void onItem(Ref* sender) {
        auto* item = dynamic_cast<LoggingItem*>(sender);
        // Logs "?" for a sender of another type, which lets the same handler serve the sprite
        // items further down.
        m_log->push_back((item ? item->name() : std::string("?")) + "!");
        // Runs after the entry is logged, since the hook may remove the sender and its menu.
        if (then) then(sender);
    }
    // Lets a test act inside the handler, for example to take the menu off the stage. Empty means
    // nothing extra happens.
    std::function<void(Ref*)> then;

private:
    Log* m_log;
};

enum class Phase { Down, Move, Up, Cancel };
// One finger event: what happens, which finger and where in the world.
struct Step {
    Phase phase;
    int id;
    Vec2 at;
};

// A (100..200 x 75..125) and B (300..400) in a menu at the origin, inside a holder node, over
// a layer at priority 0 that claims what the menu leaves.
class MenuTouchTest : public WidgetTest {
public:
    // Sets up a new stage and an empty log. The raw pointers from an earlier call are replaced, so
    // do not keep them across builds.
    void build() {
        start();
        log.clear();
        handler.reset(new Handler(&log));
        // The RefPtr took its own reference; this drops the one from new. The fixture is then the
        // only owner, and resetting the pointer frees the handler.
        handler->release();
        holder = Node::create();
        // Shows where a touch goes when the menu refuses it, so a refusal is visible in the log
        // and not just silent.
        scene->addChild(ClaimAllLayer::create(&log, "under", 0));
        scene->addChild(holder);
        a = addItem("A", Vec2(150, 100));
        b = addItem("B", Vec2(350, 100));
        menu = Menu::create(a, b, nullptr);
        // A new menu sits at the centre of the window. At the origin, item positions are also
        // world positions.
        menu->setPosition(Vec2(0, 0));
        holder->addChild(menu);
    }
    // Only makes the item; the caller adds it to a menu. The item does not keep its target alive.
    LoggingItem* addItem(const std::string& name, Vec2 centre) {
        LoggingItem* item = LoggingItem::create(&log, name, centre);
        item->setTarget(handler.get(), menu_selector(Handler::onItem));
        return item;
    }
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.phase) {
                case Phase::Down:
                    director()->touchBegan(s.id, s.at);
                    break;
                case Phase::Move:
                    director()->touchMoved(s.id, s.at);
                    break;
                case Phase::Up:
                    director()->touchEnded(s.id, s.at);
                    break;
                case Phase::Cancel:
                    director()->touchCancelled(s.id, s.at);
                    break;
            }
            // One frame per step, so each event is handled before the next one is sent.
            frame();
        }
    }

    Log log;
    RefPtr<Handler> handler;
    Node* holder = nullptr;
    Menu* menu = nullptr;
    LoggingItem* a = nullptr;
    LoggingItem* b = nullptr;
};

// The last point lies outside both items.
const Vec2 kOnA(150, 100), kOnB(350, 100), kEmpty(600, 400);

TEST_F(MenuTouchTest, TouchCases) {
    using Setup = std::function<void(MenuTouchTest&)>;
    struct Case {
        const char* name;
        // Runs after the build and before the first step, so it changes a menu that is already on
        // stage and registered.
        Setup setup;
        std::vector<Step> steps;
        Log expected;
    };
    const Setup none = [](MenuTouchTest&) {};
    const std::vector<Step> tapA = {{Phase::Down, 1, kOnA}, {Phase::Up, 1, kOnA}};
    const Log passedOn = {"under:began", "under:ended"};
    // On release the item is unselected before its handler is called, hence "A-" ahead of "A!".
    // Moving off an item unselects it at once, and only the item under the finger at the end is
    // activated. A finger the menu does not take goes to the layer below for its whole life, as
    // the second finger does.
    const std::vector<Case> cases = {
        {"tap activates", none, tapA, {"A+", "A-", "A!"}},
        {"a touch on no item goes on to lower handlers",
         none,
         {{Phase::Down, 1, kEmpty}, {Phase::Up, 1, kEmpty}},
         passedOn},
        {"hidden ancestor refuses", [](MenuTouchTest& t) { t.holder->setVisible(false); }, tapA, passedOn},
        {"hidden menu refuses", [](MenuTouchTest& t) { t.menu->setVisible(false); }, tapA, passedOn},
        {"disabled menu refuses", [](MenuTouchTest& t) { t.menu->setEnabled(false); }, tapA, passedOn},
        {"disabled item is not hit", [](MenuTouchTest& t) { t.a->setEnabled(false); }, tapA, passedOn},
        {"hidden item is not hit", [](MenuTouchTest& t) { t.a->setVisible(false); }, tapA, passedOn},
        {"the first child in order wins an overlap",
         [](MenuTouchTest& t) {
             // C covers x 130..230 and A covers 100..200, so (190, 100) lies in both. C is added
             // with order 5 and comes after A, and the first in order wins.
             LoggingItem* c = t.addItem("C", Vec2(180, 100));
             t.menu->addChild(c, 5);
         },
         {{Phase::Down, 1, Vec2(190, 100)}, {Phase::Up, 1, Vec2(190, 100)}},
         {"A+", "A-", "A!"}},
        {"enlarged content size widens the hit area",
         [](MenuTouchTest& t) { t.a->setContentSize(Size(100, 200)); },  // now 100..200 x 0..200
         {{Phase::Down, 1, Vec2(150, 180)}, {Phase::Up, 1, Vec2(150, 180)}},
         {"A+", "A-", "A!"}},
        {"a second finger is refused while one is tracked",
         none,
         {{Phase::Down, 1, kOnA}, {Phase::Down, 2, kOnB}, {Phase::Up, 2, kOnB}, {Phase::Up, 1, kOnA}},
         {"A+", "under:began", "under:ended", "A-", "A!"}},
        {"moved off and released does not activate",
         none,
         {{Phase::Down, 1, kOnA}, {Phase::Move, 1, kEmpty}, {Phase::Up, 1, kEmpty}},
         {"A+", "A-"}},
        {"moved off and back on activates",
         none,
         {{Phase::Down, 1, kOnA}, {Phase::Move, 1, kEmpty}, {Phase::Move, 1, kOnA}, {Phase::Up, 1, kOnA}},
         {"A+", "A-", "A+", "A-", "A!"}},
        {"moved onto another item activates that one",
         none,
         {{Phase::Down, 1, kOnA}, {Phase::Move, 1, kOnB}, {Phase::Up, 1, kOnB}},
         {"A+", "A-", "B+", "B-", "B!"}},
        {"cancel only unselects, then the menu takes touches again",
         none,
         {{Phase::Down, 1, kOnA}, {Phase::Cancel, 1, kOnA}, {Phase::Down, 2, kOnB}, {Phase::Up, 2, kOnB}},
         {"A+", "A-", "B+", "B-", "B!"}},
        {"a dialog layer at a lower number blocks the menu",
         [](MenuTouchTest& t) { t.scene->addChild(ClaimAllLayer::create(&t.log, "dialog", -100000)); },
         tapA,
         {"dialog:began", "dialog:ended"}},
        {"a menu at a lower number sees the touch first",
         [](MenuTouchTest& t) {
             Menu* top = Menu::create(t.addItem("D", kOnA), nullptr);
             top->setPosition(Vec2(0, 0));
             // Below the default priority, so this menu is asked first and the one under it sees
             // nothing.
             top->setTouchPriority(-200);
             t.scene->addChild(top);
         },
         tapA,
         {"D+", "D-", "D!"}},
        {"a menu at a higher number sees it only after",
         [](MenuTouchTest& t) {
             Menu* other = Menu::create(t.addItem("D", kOnA), nullptr);
             other->setPosition(Vec2(0, 0));
             // Above the default, so this menu is asked only if the first one refuses, although it
             // was added later.
             other->setTouchPriority(-100);
             t.scene->addChild(other);
         },
         tapA,
         {"A+", "A-", "A!"}},
        {"a priority set while registered re-sorts the menu",
         [](MenuTouchTest& t) {
             Menu* other = Menu::create(t.addItem("D", kOnA), nullptr);
             other->setPosition(Vec2(0, 0));
             other->setTouchPriority(-100);
             t.scene->addChild(other);
             // Set after the menu joined the stage at -100. The log shows D only if the dispatcher
             // sorts again on this call.
             other->setTouchPriority(-300);
         },
         tapA,
         {"D+", "D-", "D!"}},
        {"equal priorities go to the newer menu",
         [](MenuTouchTest& t) {
             Menu* newer = Menu::create(t.addItem("D", kOnA), nullptr);
             newer->setPosition(Vec2(0, 0));
             // Both menus have the default priority here, and the one registered later gets the
             // touch.
             t.scene->addChild(newer);
         },
         tapA,
         {"D+", "D-", "D!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh stage, since setups hide, disable or add things.
        build();
        c.setup(*this);
        run(c.steps);
        EXPECT_EQ(log, c.expected);
        // Whatever the steps were, the menu must be waiting again, or it would refuse the next
        // finger.
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
    }
}

TEST_F(MenuTouchTest, DefaultsAndRegistrationFollowTheStage) {
    build();
    TouchDispatcher* touches = director()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(menu), Menu::kDefaultPriority);
    // Opacity passes from the menu to its items, as the next check shows: 100 on the menu is
    // displayed by A.
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(a->isCascadeColorEnabled());
    menu->setOpacity(100);
    EXPECT_EQ(a->getDisplayedOpacity(), 100);
    // Holds the menu so that it can still be looked up after leaving the stage.
    RefPtr<Menu> keep(menu);
    menu->removeFromParentAndCleanup(false);
    EXPECT_FALSE(touches->isRegistered(menu));
    Menu* fresh = Menu::create();
    const Size win = director()->getWinSize();
    // A menu made without items starts at the centre of the window.
    EXPECT_EQ(fresh->getPosition(), Vec2(win.width / 2, win.height / 2));
}

TEST_F(MenuTouchTest, HandlerMayRemoveTheMenuAndTheItem) {
    build();
    // Drops the menu and its items while the item is still being activated, so both must stay
    // usable until the handler returns. Afterwards the test touches only the holder, because its
    // menu and item pointers may be dead.
    handler->then = [this](Ref*) { holder->removeAllChildren(); };
    run({{Phase::Down, 1, kOnA}, {Phase::Up, 1, kOnA}});
    EXPECT_EQ(log, (Log{"A+", "A-", "A!"}));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    // The menu is gone, so the same tap now reaches the layer below.
    run({{Phase::Down, 2, kOnA}, {Phase::Up, 2, kOnA}});
    EXPECT_EQ(log, (Log{"A+", "A-", "A!", "under:began", "under:ended"}));
}

// Covers two ways to lose the tracked item between press and release. A removed item gets neither
// an unselect nor a handler call, while a menu leaving the stage unselects its item on the way
// out.
TEST_F(MenuTouchTest, TrackedItemRemovedOrMenuLeavingTheStageActivatesNothing) {
    build();
    run({{Phase::Down, 1, kOnA}});
    // Keeps the item alive after removal, so the missing "A-" is not just due to it being freed.
    RefPtr<LoggingItem> keepA(a);
    a->removeFromParent();
    run({{Phase::Up, 1, kOnA}});
    EXPECT_EQ(log, (Log{"A+"}));
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);

    log.clear();
    run({{Phase::Down, 2, kOnB}});
    RefPtr<Menu> keepMenu(menu);
    menu->removeFromParentAndCleanup(false);
    run({{Phase::Up, 2, kOnB}});
    // The release reaches nobody: the layer below never claimed this finger, so it logs nothing.
    EXPECT_EQ(log, (Log{"B+", "B-"}));
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTouchTest, FreedTargetIsNotCalled) {
    build();
    handler.reset();  // the items do not keep their target
    run({{Phase::Down, 1, kOnA}, {Phase::Up, 1, kOnA}});
    // The item still shows its press and release; only the handler call is left out.
    EXPECT_EQ(log, (Log{"A+", "A-"}));
}

// Subclass in the style of a tap menu: activates only when the finger moved at most 20 points.
class TapMenu : public Menu {
public:
    static TapMenu* create() { return createRef<TapMenu>(); }
    bool onTouchBegan(Touch* touch) override {
        // Stored before the base class decides on the touch, since the end handler compares
        // against it.
        m_start = touch->getLocation();
        return Menu::onTouchBegan(touch);
    }
    void onTouchEnded(Touch* touch) override {
        const Vec2 end = touch->getLocation();
        if (m_selectedItem) {
            // Holds the item through activate, whose handler may remove it from the menu.
            RefPtr<MenuItem> item = m_selectedItem;
            item->unselected();
            // Each axis is checked by itself and exactly 20 still counts.
            if (std::abs(m_start.x - end.x) <= 20 && std::abs(m_start.y - end.y) <= 20) item->activate();
        }
        // The base end handler is not called here, so the tracked item and the state must be reset
        // by hand. Otherwise the menu would go on tracking and refuse the next finger.
        m_selectedItem.reset();
        m_state = State::WAITING;
    }

private:
    Vec2 m_start;
};

TEST_F(MenuTouchTest, SubclassUsesTrackedItemAndState) {
    build();
    TapMenu* tap = TapMenu::create();
    tap->setPosition(Vec2(0, 0));
    // Puts this menu ahead of the one from build, whose item A lies under the icon.
    tap->setTouchPriority(-300);
    tap->setContentSize(Size(1000, 485));
    // Covers x 50..250 and y 50..150, so the points of both gestures are on the icon.
    LoggingItem* icon = LoggingItem::create(&log, "I", Vec2(150, 100), Size(200, 100));
    icon->setTarget(handler.get(), menu_selector(Handler::onItem));
    tap->addChild(icon);
    scene->addChild(tap);
    // Moves 20 across and 10 up, just within the limit, so it activates.
    run({{Phase::Down, 1, Vec2(140, 100)}, {Phase::Move, 1, Vec2(160, 110)}, {Phase::Up, 1, Vec2(160, 110)}});
    // Moves 100 across while staying on the icon, so it is unselected without a handler call. That
    // finger 2 is taken at all shows that the state was reset.
    run({{Phase::Down, 2, Vec2(100, 100)}, {Phase::Up, 2, Vec2(200, 100)}});
    EXPECT_EQ(log, (Log{"I+", "I-", "I!", "I+", "I-"}));
    EXPECT_EQ(tap->getState(), Menu::State::WAITING);
}

TEST_F(WidgetTest, AlignItemsAroundTheMenuOrigin) {
    std::vector<MenuItem*> items;
    for (float side : {10.0f, 20.0f, 30.0f}) {
        MenuItem* item = MenuItem::create();
        item->setContentSize(Size(side, side));
        items.push_back(item);
    }
    Menu* menu = Menu::createWithArray(items);
    // The column runs from 35 down to -35. The first item takes 35..25 with its centre at 30, the
    // second 20..0 with its centre at 10, the third -5..-35 with its centre at -20.
    menu->alignItemsVerticallyWithPadding(5);  // 70 high
    EXPECT_EQ(items[0]->getPosition(), Vec2(0, 30));
    EXPECT_EQ(items[1]->getPosition(), Vec2(0, 10));
    EXPECT_EQ(items[2]->getPosition(), Vec2(0, -20));
    items[1]->setScale(2);                        // counts as 40 wide
    // The row runs from -50 to 50: centres at -50 + 5, -30 + 20 and 20 + 15. The y values of the
    // earlier column go back to 0.
    menu->alignItemsHorizontallyWithPadding(10);  // 10 + 40 + 30 + 20 = 100 wide
    EXPECT_EQ(items[0]->getPosition(), Vec2(-45, 0));
    EXPECT_EQ(items[1]->getPosition(), Vec2(-10, 0));
    EXPECT_EQ(items[2]->getPosition(), Vec2(35, 0));
}

TEST_F(WidgetTest, SpriteItemShowsOneLookPerState) {
    struct Case {
        bool withSelected, withDisabled, enabled, selected;
        int shown;  // 0 normal, 1 selected, 2 disabled
    };
    // The disabled look wins over the selected one. When the look for the current state was not
    // given, the normal one is shown instead.
    const std::vector<Case> cases = {
        {true, true, true, false, 0},  {true, true, true, true, 1},    {false, true, true, true, 0},
        {true, true, false, false, 2}, {true, false, false, false, 0}, {true, true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.withSelected << c.withDisabled << c.enabled << c.selected);
        Node* looks[3] = {solidSprite(40, 20), c.withSelected ? solidSprite(40, 20) : nullptr,
                          c.withDisabled ? solidSprite(40, 20) : nullptr};
        MenuItemSprite* item = MenuItemSprite::create(looks[0], looks[1], looks[2]);
        EXPECT_EQ(item->getContentSize(), Size(40, 20));
        item->setEnabled(c.enabled);
        // Called after the enabled flag is set, so the last row selects an item that is already
        // disabled.
        if (c.selected) item->selected();
        for (int i = 0; i < 3; ++i) {
            if (looks[i]) {
                // Exactly one of the looks that exist may be visible.
                EXPECT_EQ(looks[i]->isVisible(), i == c.shown) << "look " << i;
            }
        }
    }
}

TEST_F(WidgetTest, SpriteItemNormalLookSwapsAndDisabledNeverActivates) {
    Log log;
    RefPtr<Handler> handler(new Handler(&log));
    handler->release();
    Sprite* normal = solidSprite(40, 20);
    MenuItemSprite* item =
        MenuItemSprite::create(normal, solidSprite(40, 20), handler.get(), menu_selector(Handler::onItem));
    Sprite* grey = solidSprite(60, 30);
    // Replaces the old look as a child and takes over the size of the new one, here 60 x 30.
    item->setNormalImage(grey);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(grey->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(60, 30));
    item->setEnabled(false);
    // Called directly and not through a menu, so the refusal must come from the item itself.
    item->activate();
    EXPECT_TRUE(log.empty());
    // This item has no disabled look, so the normal one stays visible while it is disabled.
    EXPECT_TRUE(grey->isVisible());
    item->setEnabled(true);
    item->activate();
    // One call only, from the enabled activate. The sender is not a LoggingItem, hence the "?".
    EXPECT_EQ(log, (Log{"?!"}));
}

TEST_F(WidgetTest, ImageItemFromFrameNamesShowsPlaceholdersForMissingPictures) {
    // Takes in the log output while this object lives.
    testsupport::LogCapture quiet;  // the misses are the point
    MenuItemImage* item =
        MenuItemImage::create("test/missing_normal.png", "", "test/missing_disabled.png", nullptr, nullptr);
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    ASSERT_NE(item->getDisabledImage(), nullptr);
    // A name that is not found still gives a look, so the item has a size and can be hit.
    EXPECT_TRUE(static_cast<Sprite*>(item->getNormalImage())->isPlaceholder());
    EXPECT_GT(item->getContentSize().width, 0);
}

TEST_F(WidgetTest, LabelItemZoomsWhilePressedAndRestoresOnActivate) {
    Node* label = Node::create();
    label->setContentSize(Size(80, 30));
    MenuItemLabel* item = MenuItemLabel::create(label);
    // Put on stage so that the zoom action gets time when the director advances.
    scene->addChild(item);
    EXPECT_EQ(item->getContentSize(), Size(80, 30));
    item->selected();
    // Time enough for the zoom to reach its full 1.2.
    director()->advance(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    item->unselected();
    // Pressed again with no time in between, so activate has to cope with a zoom that has only
    // just begun. The scale must be exactly 1 straight away, without another advance.
    item->selected();
    item->activate();
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    item->setEnabled(false);
    // Disabling colours the label inside the item; enabling gives it white back.
    EXPECT_EQ(label->getColor(), item->getDisabledColor());
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), colors::WHITE);
}

// Handler reading the toggle's index when called.
class ToggleHandler : public Ref {
public:
    // Reads the index during the call, which shows that the toggle moves on before it calls its
    // handler.
    void onToggle(Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); }
    std::vector<unsigned> seen;
};

TEST_F(WidgetTest, ToggleCyclesSubItemsThenCallsTheHandler) {
    RefPtr<ToggleHandler> handler(new ToggleHandler());
    handler->release();
    MenuItem* subs[3];
    for (int i = 0; i < 3; ++i) {
        subs[i] = MenuItem::create();
        // Widths of 10, 20 and 30, so the size of the toggle tells which sub-item is current.
        subs[i]->setContentSize(Size(float(10 * (i + 1)), 10));
    }
    MenuItemToggle* toggle = MenuItemToggle::create(handler.get(), menu_selector(ToggleHandler::onToggle),
                                                    {subs[0], subs[1], subs[2]});
    Menu* menu = Menu::create(toggle, nullptr);
    menu->setPosition(Vec2(0, 0));
    toggle->setPosition(Vec2(100, 100));
    scene->addChild(menu);
    EXPECT_EQ(toggle->selectedItem(), subs[0]);
    for (int i = 0; i < 3; ++i) {
        director()->tapNode(toggle);
        frame();
    }
    // Starting at index 0, three taps go to 1, 2 and back round to 0.
    EXPECT_EQ(handler->seen, (std::vector<unsigned>{1, 2, 0}));
    // Only the current sub-item is a child. The others have no parent but stay in the toggle's
    // keeping for later taps.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(subs[0]->getParent(), toggle);
    EXPECT_EQ(subs[1]->getParent(), nullptr);

    // Choosing an index from code does not call the handler; the count of 3 checked at the end
    // covers this too.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getContentSize(), Size(30, 10));
    // The toggle takes the size of the sub-item and places it at its own middle, half of 30 x 10.
    EXPECT_EQ(subs[2]->getPosition(), Vec2(15, 5));
    toggle->setSelectedIndex(7);  // past the end: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    toggle->setEnabled(false);
    // Sub-item 0 is not the one shown now, so disabling reaches the hidden ones as well.
    EXPECT_FALSE(subs[0]->isEnabled());
    director()->tapNode(toggle);
    frame();
    // The tap on the disabled toggle neither called the handler nor moved the index.
    EXPECT_EQ(handler->seen.size(), 3u);
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
}

}  // namespace
}  // namespace widgets_test
}  // namespace eng
