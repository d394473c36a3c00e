/*
 * Draws the lobby widgets with fixed player data and saves one picture per state, for a person to
 * look at, as nothing here compares the pixels. The widgets read their values from the static
 * fields of UserVO and RankVO, so those are filled before the widget that shows them is created or
 * reloaded. All pictures come from one scene that keeps growing, so the order of the steps decides
 * what each one contains.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/RankVO.h"
#include "com/security/model/UserVO.h"
#include "engine/sprites/Sprite.h"
#include "lobby/HeaderLayout.h"
#include "lobby/MenuSubView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankLayout.h"
#include "support/ScreenShots.h"

namespace lobbytest {
namespace {

// The header in both modes, the settings drop-down, the rank list and the profile card drawn
// off-screen to PNGs under the build folder's screens/.
class LobbyRenderTest : public testsupport::OffscreenTest<LobbyTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Without a renderer the background is not created; the scene from the base fixture is
        // already in place by then.
        if (!renderer) return;
        eng::Sprite* background = eng::Sprite::create("login/background.jpg");
        background->setPosition(640, 360);
        scene->addChild(background, -1);
    }
};

TEST_F(LobbyRenderTest, HeaderSettingsRanksAndProfile) {
    useConfig(R"("tranfer_gold":1,"off_e":1,"er":1,"off_sk":0,"off_dt":1)");
    UserVO::userId = 1001;
    UserVO::name = "Nguyễn Văn Bình";
    // Larger than a 32-bit integer can hold (2,147,483,647), so a narrowed value would show up in
    // the picture.
    UserVO::gold = int64_t{5000000000};
    UserVO::kgold = 120000;
    UserVO::avatarId = 3;
    HeaderLayout* bar = HeaderLayout::create();
    bar->setPosition(640, 720);
    scene->addChild(bar, 2);
    bar->switchToLogoutMode();
    bar->showLogout();
    save("lobby_header_logged_out.png");

    bar->reloadProfile();
    bar->reloadEventNum();
    bar->showLogin();
    save("lobby_header_logged_in.png");

    UserVO::setToken("tok");
    bar->onSetting(nullptr);
    frames(2);
    save("lobby_settings_menu.png");
    // The open list is taken off so that it does not cover the later pictures.
    for (MenuSubView* list : eng::findAllOfType<MenuSubView>(scene.get())) list->removeFromParent();

    std::vector<st_Rank> ranks;
    const char* names[] = {"Lan", "Nguyễn Thị Phương Thảo", "Chi", "Dũng", "Em", "Phúc", "Giang"};
    // Gold falls from row to row by integer division: 9000000, 4500000, 3000000, down to 1285714
    // in the seventh.
    for (int i = 0; i < 7; ++i)
        ranks.push_back(st_Rank{i, 1000 + i, names[i], int64_t{9000000} / (i + 1), "", 0});
    RankVO::setRankArr(ranks);
    RankLayout* list = RankLayout::create();
    // Anchored at the middle of its right edge, so the list ends at x 1270, 10 units inside the
    // 1280 wide scene.
    list->setAnchorPoint(eng::Vec2(1, 0.5f));
    list->setPosition(1270, 330);
    scene->addChild(list);
    save("lobby_rank_list.png");

    ProfileView* card = ProfileView::create(false);
    scene->addChild(card, 1000);
    card->setData(UserVO::name, 3, "", UserVO::gold, UserVO::userId);
    card->showGameProfile(true);
    card->showProfile(true, false);
    // Gives whatever the card animates on opening 1.2 seconds to run before the picture is taken.
    director()->advance(1.2f);
    save("lobby_profile_card.png");
}

}  // namespace
}  // namespace lobbytest
