/*
 * Checks the lobby's header bar: which buttons it creates, what each mode shows, and how its
 * labels and badges follow the player's data. Where a test depends on the remote switches,
 * useConfig comes before addBar, so the bar is built under them. Player data sits in static
 * members of the model classes, so the tests write there and then trigger a reload. The last tests
 * cover the static side of the bar, which has to stay usable after the bars are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiEmail.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/HeaderLayout.h"
#include "ui/EngineScreenPort.h"

namespace lobbytest {
namespace {

// Gives an empty string for a null button and for a normal image that is not a sprite. The switch
// rows use the same empty string for "no button", so a missing button compares equal without a
// separate case.
std::string imageOf(eng::MenuItemSprite* button) {
    auto* sprite = button ? dynamic_cast<eng::Sprite*>(button->getNormalImage()) : nullptr;
    return sprite ? sprite->getDisplayName() : std::string();
}

class HeaderLayoutTest : public LobbyTest {
protected:
    // The bar goes into the fixture's scene, which then holds it, so tests may keep the plain
    // pointer until they remove the bar. Each call adds one more bar, and some tests use two at
    // once.
    HeaderLayout* addBar() {
        HeaderLayout* bar = HeaderLayout::create();
        bar->setPosition(640, 720);
        scene->addChild(bar, 2);
        return bar;
    }
};

// One row holds a set of switches and the bar they should give. Images stand for the buttons, so a
// row checks presence, order and picture together.
struct SwitchRow {
    const char* name;
    const char* config;
    std::vector<std::string> icons;  // the icon row, right to left
    std::string exchange;            // "" none
};

class HeaderSwitchesTest : public HeaderLayoutTest, public ::testing::WithParamInterface<SwitchRow> {};

// The remote switches decide which buttons exist at all, and the row closes up around the
// missing ones.
TEST_P(HeaderSwitchesTest, CreatesTheButtonsTheSwitchesAllow) {
    const SwitchRow& row = GetParam();
    useConfig(row.config);
    HeaderLayout* bar = addBar();
    std::vector<std::string> icons;
    // The first icon sits 5 left of x = 640, at 635. Each next one moves left by the previous
    // icon's width plus a gap of 10, so after an icon 60 wide the next is expected at 565. A hole
    // left by a missing button would shift this sum and fail.
    float x = 640 - 5;
    for (eng::MenuItemSprite* button : bar->getIconRow()) {
        icons.push_back(imageOf(button));
        EXPECT_FLOAT_EQ(button->getPositionX(), x) << imageOf(button);
        x -= button->getContentSize().width + 10;
    }
    EXPECT_EQ(icons, row.icons);
    EXPECT_EQ(imageOf(bar->getChangeCardButton()), row.exchange);
    // A badge exists exactly when its button does, so code that has found one of the pair can
    // count on the other.
    EXPECT_EQ(bar->getMailButton() != nullptr, bar->getMailBadge() != nullptr);
    EXPECT_EQ(bar->getGiftButton() != nullptr, bar->getGiftBadge() != nullptr);
    EXPECT_EQ(bar->getNotiButton() != nullptr, bar->getNotiBadge() != nullptr);
}

// off_sk works the other way round from the rest: 0 creates the notice button and 1 leaves it out.
// off_dt chooses the exchange picture as well as its presence: 0 gives no button, 2 icon_shop_1, 3
// icon_muathe and 7 icon_shop.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeaderSwitchesTest,
    ::testing::Values(SwitchRow{"AllOff",
                                R"("tranfer_gold":0,"off_e":0,"er":0,"off_sk":1,"off_dt":0)",
                                {"game_list/icon_setting.png", "game_list/icon_ket.png"},
                                ""},
                      SwitchRow{"AllOn",
                                R"("tranfer_gold":1,"off_e":1,"er":1,"off_sk":0,"off_dt":3)",
                                {"game_list/icon_setting.png", "game_list/chuyenGold.png",
                                 "game_list/icon_ket.png", "game_list/icon_mail.png",
                                 "game_list/icon_hopqua.png", "game_list/button_thongbao.png"},
                                "game_list/icon_muathe.png"},
                      SwitchRow{"MailAndGiftsOnly",
                                R"("tranfer_gold":0,"off_e":1,"er":2,"off_sk":1,"off_dt":2)",
                                {"game_list/icon_setting.png", "game_list/icon_ket.png",
                                 "game_list/icon_mail.png", "game_list/icon_hopqua.png"},
                                "game_list/icon_shop_1.png"},
                      SwitchRow{"NoticesAndOtherExchange",
                                R"("tranfer_gold":1,"off_e":0,"er":0,"off_sk":0,"off_dt":7)",
                                {"game_list/icon_setting.png", "game_list/chuyenGold.png",
                                 "game_list/icon_ket.png", "game_list/button_thongbao.png"},
                                "game_list/icon_shop.png"}),
    [](const ::testing::TestParamInfo<SwitchRow>& info) { return std::string(info.param.name); });

// The three modes show and hide whole groups; the back button is the lobby's.
TEST_F(HeaderLayoutTest, ModesShowTheirGroups) {
    // All the optional buttons have to exist here, since the visibility check below calls each
    // node in the lists without a null test.
    useConfig(R"("tranfer_gold":1,"off_e":1,"er":1,"off_sk":0,"off_dt":1)");
    HeaderLayout* bar = addBar();
    const std::vector<eng::Node*> loggedIn = {
        bar->getShopButton(), bar->getChangeCardButton(), bar->getTranferButton(), bar->getKetSatButton(),
        bar->getMailButton(), bar->getGiftButton(),       bar->getNotiButton(),    bar->getNameLabel(),
        bar->getGoldLabel(),  bar->getAvatarButton()};
    const std::vector<eng::Node*> form = {bar->getUserNameBox(), bar->getPasswordBox(), bar->getLoginButton(),
                                          bar->getRegisterButton(), bar->getFacebookButton()};
    // Packs a group into one digit per node, in list order, so a failure shows which node is
    // wrong: "1101111111" would mean the third one, the transfer button, is hidden.
    auto visible = [](const std::vector<eng::Node*>& nodes) {
        std::string out;
        for (eng::Node* n : nodes) out += n->isVisible() ? '1' : '0';
        return out;
    };
    // The modes are kept as member function pointers so that one loop can apply them in turn to
    // the same bar. Each mode therefore starts from what the one before left visible and has to
    // hide that as well as show its own group.
    struct Mode {
        void (HeaderLayout::*apply)();
        std::string loggedIn, form;
        bool settings;
    };
    // A new bar shows none of these groups until a mode is applied. Its row has no function
    // because it is checked before the loop.
    const Mode initial{nullptr, "0000000000", "00000", false};
    const Mode modes[] = {{&HeaderLayout::showLogin, "1111111111", "00000", true},
                          {&HeaderLayout::showLogout, "0000000000", "11111", true},
                          {&HeaderLayout::hideMenu, "0000000000", "00000", false}};
    EXPECT_EQ(visible(loggedIn), initial.loggedIn);
    EXPECT_EQ(visible(form), initial.form);
    EXPECT_EQ(bar->getSettingButton()->isVisible(), initial.settings);
    for (const Mode& m : modes) {
        // The back button's state is taken before the call and compared after it, so the check
        // holds whatever state the lobby has set.
        const bool back = bar->getBackButton()->isVisible();
        (bar->*m.apply)();
        EXPECT_EQ(visible(loggedIn), m.loggedIn);
        EXPECT_EQ(visible(form), m.form);
        EXPECT_EQ(bar->getSettingButton()->isVisible(), m.settings);
        EXPECT_EQ(bar->getBackButton()->isVisible(), back);
    }
}

// Names are cut by characters: a Vietnamese name is never split inside a letter.
TEST_F(HeaderLayoutTest, NameCutCountsCharacters) {
    HeaderLayout* bar = addBar();
    // Up to 12 characters a name is shown whole; a longer one keeps its first 10 and gets three
    // dots. The 12 and 13 letter rows of Ứ sit on both sides of that limit, and as each such
    // letter takes several bytes, a cut by bytes would already shorten the first of them.
    struct Row {
        std::string name, shown;
    } rows[] = {
        {"DevPlayer", "DevPlayer"},           {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklmno", "abcdefghij..."}, {"Nguyễn Thị Hằng", "Nguyễn Thị..."},
        {"ỨỨỨỨỨỨỨỨỨỨỨỨ", "ỨỨỨỨỨỨỨỨỨỨỨỨ"},     {"ỨỨỨỨỨỨỨỨỨỨỨỨỨ", "ỨỨỨỨỨỨỨỨỨỨ..."},
    };
    for (const Row& r : rows) {
        UserVO::name = r.name;
        bar->reloadProfile();
        EXPECT_EQ(bar->getNameLabel()->getString(), r.shown) << r.name;
    }
}

// Gold, badges and the built-in avatar follow the player's values; "the gold changed" reaches
// every bar through the screens' notification.
TEST_F(HeaderLayoutTest, ProfileBadgesAndGoldFollowTheValues) {
    useConfig(R"("off_e":1,"er":1,"off_sk":0)");
    HeaderLayout* bar = addBar();
    HeaderLayout* second = addBar();
    UserVO::avatarURL.clear();
    // The amount is above the 32-bit signed maximum of 2147483647, so a narrower type on the way
    // to the label would spoil it. The label shows thousands: 3000000000 / 1000 gives "3000000K".
    UserVO::gold = int64_t{3000000000};
    EngineScreenPort screens;
    // Neither bar is reloaded by hand, so both labels can only be right if the notification
    // reached both.
    screens.goldChanged();
    for (HeaderLayout* b : {bar, second}) {
        EXPECT_EQ(b->getGoldLabel()->getString(), "3000000K");
        ASSERT_NE(b->getAvatarPicture(), nullptr);
        EXPECT_EQ(b->getAvatarPicture()->getParent(), b->getAvatarBackground());
    }
    // With nothing to count the badges are hidden rather than showing a zero.
    NewsVO::notifyData.clear();
    bar->reloadEventNum();
    EXPECT_FALSE(bar->getNotiBadge()->isVisible());
    EXPECT_FALSE(bar->getMailBadge()->isVisible());
    EXPECT_FALSE(bar->getGiftBadge()->isVisible());
    // Twelve default entries are enough, because the badge shows the number of mails. Its label is
    // the child with tag 1.
    EmailVO::emailData.resize(12);
    bar->reloadEventNum();
    ASSERT_TRUE(bar->getMailBadge()->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Label*>(bar->getMailBadge()->getChildByTag(1))->getString(), "12");
}

// The class-wide pointer and registrations go with the bar; callers find null, not a freed bar.
TEST_F(HeaderLayoutTest, InstanceIsClearedWhenTheBarGoes) {
    HeaderLayout* first = addBar();
    HeaderLayout* last = addBar();
    // The class-wide pointer follows the bar created last, while the count and the delegate list
    // cover both.
    EXPECT_EQ(HeaderLayout::getHeaderLayout(), last);
    EXPECT_EQ(HeaderLayout::instanceCount, 2);
    EXPECT_EQ(ApiEmail::headerLayout, last);
    last->removeFromParent();
    frame();
    // The pointer does not fall back to the first bar, which is still alive: it stays null. The
    // count and the delegate list go on tracking that bar, so a caller has to test the pointer for
    // null even while a bar is on screen.
    EXPECT_EQ(HeaderLayout::getHeaderLayout(), nullptr);
    EXPECT_EQ(ApiEmail::headerLayout, nullptr);
    EXPECT_EQ(HeaderLayout::instanceCount, 1);
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(HeaderLayout::m_delegates.size(), 1u);
    EXPECT_EQ(HeaderLayout::m_delegates[0], first);
    first->removeFromParent();
    frame();
    EXPECT_TRUE(HeaderLayout::m_delegates.empty());
    // Both static calls must return normally when no bar is registered.
    HeaderLayout::sreloadProfile();
    HeaderLayout::logoutAction();  // no bar, no token: nothing to reach
}

// Logging out without a session token returns the bar to its login form; the application goes
// on.
TEST_F(HeaderLayoutTest, LogoutWithoutTokenShowsTheLoginForm) {
    HeaderLayout* bar = addBar();
    bar->showLogin();
    // The box is filled first so that the empty text expected later proves that logging out
    // cleared it.
    bar->getUserNameBox()->setText("someone");
    UserVO::setToken("");
    HeaderLayout::logoutAction();
    frame();
    EXPECT_TRUE(bar->getLoginButton()->isVisible());
    EXPECT_FALSE(bar->getGoldLabel()->isVisible());
    EXPECT_EQ(bar->getUserNameBox()->getText(), "");
    EXPECT_FALSE(director()->isEnded());
    // Without a token there is no session to end on the server, so no request may go out.
    EXPECT_TRUE(http->requests().empty());
}

}  // namespace
}  // namespace lobbytest
