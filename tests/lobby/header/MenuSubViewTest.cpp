/*
 * Tests the drop-down list of the lobby settings button in three layers: which rows it gets, how
 * they are laid out, and what a tap on them does. Row selection goes through the static rowsFor,
 * which takes its inputs and the text lookup as arguments and so is tested without a scene. The
 * other tests open the list through the header bar or build it directly, then look for lists in
 * the scene and dialogs in DialogManager. A tap is followed by at least one frame before its
 * result is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/UserVO.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/HeaderLayout.h"
#include "lobby/MenuSubItem.h"
#include "lobby/MenuSubView.h"
#include "support/SceneChecks.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"

namespace lobbytest {
namespace {

// Stands in for the message lookup; the brackets prove that a row's text went through it and was
// not copied from the bare key.
std::string key(const char* k) {
    return std::string("[") + k + "]";
}

struct RowsCase {
    bool token;
    int loginType;
    bool connected;
    std::vector<int> types;
};

// The rows by (session token, login type, connected to a game server).
TEST(MenuSubRows, ByTokenLoginTypeAndConnection) {
    // With a token, login type 3 adds row 6 and a connection removes row 5: {6, 1, 5} becomes {6,
    // 1}. Type 2 gives {1, 5} and {1}. Both cases without a token give {1, 2}. The comparison
    // includes the order of the rows.
    const RowsCase cases[] = {
        {true, 3, false, {6, 1, 5}}, {true, 3, true, {6, 1}},   {true, 2, false, {1, 5}},
        {true, 2, true, {1}},        {false, 3, false, {1, 2}}, {false, 2, true, {1, 2}},
    };
    for (const RowsCase& c : cases) {
        const std::vector<st_MenuSubData> rows =
            MenuSubView::rowsFor(c.token, c.loginType, c.connected, [](const char* k) { return key(k); });
        std::vector<int> types;
        for (const st_MenuSubData& r : rows) {
            types.push_back(r.type);
            EXPECT_FALSE(r.badge);
            // A kNone row is the greyed one: dimmed and without an icon, while the other types
            // have an icon and are not dimmed.
            EXPECT_EQ(r.dimmed, r.type == st_MenuSubData::kNone);
            EXPECT_EQ(r.icon.empty(), r.type == st_MenuSubData::kNone);
        }
        EXPECT_EQ(types, c.types) << c.token << " " << c.loginType << " " << c.connected;
    }
    const auto loggedOut = MenuSubView::rowsFor(false, 3, false, [](const char* k) { return key(k); });
    EXPECT_EQ(loggedOut[1].text, "[t_m37]");
}

class MenuSubViewTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        bar = HeaderLayout::create();
        bar->setPosition(640, 720);
        scene->addChild(bar, 2);
        bar->showLogin();
    }
    // The list the settings button dropped, or null.
    MenuSubView* openList() const {
        auto lists = eng::findAllOfType<MenuSubView>(scene.get());
        return lists.empty() ? nullptr : lists.front();
    }
    // A failed ASSERT here ends only this helper, not the calling test, which goes on to its next
    // line.
    void tapRow(MenuSubView* list, unsigned row) {
        eng::TableViewCell* cell = list->getTable()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        director()->tapNode(cell);
        frame();
    }
    static DialogUtil* dialog() {
        const auto& dialogs = DialogManager::getIns()->getDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }

    // A plain pointer to a child of the scene, to be used only while the scene from the base
    // fixture lives.
    HeaderLayout* bar = nullptr;
};

TEST_F(MenuSubViewTest, HeightFollowsTheRowsAndTheLastHasNoSeparator) {
    struct Case {
        size_t rows;
        float height;
    } cases[] = {{1, 115}, {2, 190}, {3, 285}};
    // The height is not one fixed step per row: two and three rows take 95 each (190 and 285), but
    // a single row takes 115.
    for (const Case& c : cases) {
        MenuSubView* list = MenuSubView::create(bar);
        std::vector<st_MenuSubData> rows(c.rows);
        for (st_MenuSubData& r : rows) r.icon = "logout";
        list->setData(rows);
        scene->addChild(list);
        EXPECT_FLOAT_EQ(list->getContentSize().height, c.height);
        for (unsigned i = 0; i < c.rows; ++i) {
            auto* item = dynamic_cast<MenuSubItem*>(list->getTable()->cellAtIndex(i));
            ASSERT_NE(item, nullptr);
            // For three rows the separators of rows 0 and 1 show and that of row 2 is hidden; a
            // single row has none showing.
            EXPECT_EQ(item->getSeparator()->isVisible(), i + 1 < c.rows);
        }
        list->removeFromParent();
    }
}

// The settings button drops the list on the running scene; the greyed row closes it and does
// nothing else; a tap outside closes it too.
TEST_F(MenuSubViewTest, GreyedRowAndOutsideTapClose) {
    UserVO::setToken("");
    bar->onSetting(nullptr);
    MenuSubView* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTouchPriority(), MenuSubView::kTouchPriority);
    ASSERT_EQ(list->getRows().size(), 2u);
    tapRow(list, 1);
    EXPECT_EQ(openList(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(http->requests().empty());

    bar->onSetting(nullptr);
    ASSERT_NE(openList(), nullptr);
    // This point lies near a corner of the scene, far from the bar at (640, 720) and the list it
    // drops.
    director()->tap(eng::Vec2(20, 20));
    frame();
    EXPECT_EQ(openList(), nullptr);
}

// The confirmation answers after the list removed itself: OK reaches the bar and logs out at the
// portal.
TEST_F(MenuSubViewTest, LogoutConfirmationOutlivesTheList) {
    UserVO::setToken("tok");
    // The prefix matches any plain http address, so the logout request gets this answer whichever
    // host it goes to.
    http->answerPrefix("http://", 200, R"({"ec":0,"msg":"","da":{}})");
    bar->onSetting(nullptr);
    MenuSubView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRows().back().type, st_MenuSubData::kLogout);
    // The tap takes the list out of the scene, so `list` is not used after this line.
    tapRow(list, static_cast<unsigned>(list->getRows().size() - 1));
    EXPECT_EQ(openList(), nullptr);
    frames(2);
    DialogUtil* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getText(), testsupport::messageText("c_m3022_2"));
    // OK is the right-hand button.
    std::vector<eng::MenuItemSprite*> buttons = eng::findAllOfType<eng::MenuItemSprite>(confirm->getMenu());
    ASSERT_EQ(buttons.size(), 2u);
    // Chosen by position, so the order in which the search returns the two buttons does not
    // matter.
    eng::MenuItemSprite* ok =
        buttons[0]->getPositionX() > buttons[1]->getPositionX() ? buttons[0] : buttons[1];
    director()->tapNode(ok);
    frames(3);
    bool loggedOut = false;
    for (const auto& r : http->requests()) loggedOut |= r.url.find("method=logout") != std::string::npos;
    EXPECT_TRUE(loggedOut);
    // Logging out must leave the application running.
    EXPECT_FALSE(director()->isEnded());
}

}  // namespace
}  // namespace lobbytest
