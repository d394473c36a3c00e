#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/RankVO.h"
#include "com/security/model/UserVO.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/sprites/Sprite.h"
#include "lobby/HeaderLayout.h"
#include "lobby/MenuSubView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankLayout.h"

namespace lobbytest {
namespace {

// The header in both modes, the settings drop-down, the rank list and the profile card drawn
// off-screen to PNGs under the build folder's screens/.
class LobbyRenderTest : public LobbyTest {
protected:
    void SetUp() override {
        renderer = eng::GLES2Renderer::create(1280, 720);
        if (!renderer) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        LobbyTest::SetUp();
        eng::Label::setDeterministicMetrics(false);
        director()->setRenderer(renderer.get());
        eng::Sprite* background = eng::Sprite::create("login/background.jpg");
        background->setPosition(640, 360);
        scene->addChild(background, -1);
    }
    void TearDown() override {
        if (!renderer) return;
        director()->setRenderer(nullptr);
        LobbyTest::TearDown();
        renderer.reset();
    }

    void save(const std::string& name) {
        const std::string folder = std::string(TEST_BINARY_DIR) + "/screens";
        ::mkdir(folder.c_str(), 0755);
        const std::string path = folder + "/" + name;
        std::remove(path.c_str());
        frame();
        ASSERT_TRUE(renderer->saveFrame(path));
        const std::vector<uint8_t> pixels = renderer->readPixels();
        EXPECT_EQ(pixels.size(), size_t{1280} * 720 * 4) << name;
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < pixels.size() && colours.size() < 8; i += 4 * 97)
            colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
        EXPECT_GE(colours.size(), 3u) << name;
    }

    std::unique_ptr<eng::GLES2Renderer> renderer;
};

TEST_F(LobbyRenderTest, HeaderSettingsRanksAndProfile) {
    useConfig(R"("tranfer_gold":1,"off_e":1,"er":1,"off_sk":0,"off_dt":1)");
    UserVO::userId = 1001;
    UserVO::name = "Nguyễn Văn Bình";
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
    for (MenuSubView* list : eng::findAllOfType<MenuSubView>(scene.get())) list->removeFromParent();

    std::vector<st_Rank> ranks;
    const char* names[] = {"Lan", "Nguyễn Thị Phương Thảo", "Chi", "Dũng", "Em", "Phúc", "Giang"};
    for (int i = 0; i < 7; ++i)
        ranks.push_back(st_Rank{i, 1000 + i, names[i], int64_t{9000000} / (i + 1), "", 0});
    RankVO::setRankArr(ranks);
    RankLayout* list = RankLayout::create();
    list->setAnchorPoint(eng::Vec2(1, 0.5f));
    list->setPosition(1270, 330);
    scene->addChild(list);
    save("lobby_rank_list.png");

    ProfileView* card = ProfileView::create(false);
    scene->addChild(card, 1000);
    card->setData(UserVO::name, 3, "", UserVO::gold, UserVO::userId);
    card->showGameProfile(true);
    card->showProfile(true, false);
    director()->advance(1.2f);
    save("lobby_profile_card.png");
}

}  // namespace
}  // namespace lobbytest
