#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "LobbyFixture.h"
#include "com/security/model/BetConfigVO.h"
#include "engine/render/GLES2Renderer.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/GameListScene.h"

using namespace lobbytest;

namespace {

// The game page and the bet list drawn off-screen to PNGs under the build folder's screens/.
class LobbyRenderTest : public LobbyTest {
protected:
    void SetUp() override {
        renderer = eng::GLES2Renderer::create(1280, 720);
        if (!renderer) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        LobbyTest::SetUp();
        eng::Label::setDeterministicMetrics(false);
        director()->setRenderer(renderer.get());
    }
    void TearDown() override {
        if (!renderer) return;
        director()->setRenderer(nullptr);
        LobbyTest::TearDown();
        renderer.reset();
    }
    // Writes the frame and checks it is the design size and not one flat colour.
    void save(const std::string& name) {
        const std::string dir = std::string(TEST_BINARY_DIR) + "/screens";
        ::mkdir(dir.c_str(), 0755);
        const std::string path = dir + "/" + name;
        std::remove(path.c_str());
        frame();
        ASSERT_TRUE(renderer->saveFrame(path));
        const std::vector<uint8_t> pixels = renderer->readPixels();
        EXPECT_EQ(pixels.size(), size_t{1280} * 720 * 4);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < pixels.size() && colours.size() < 8; i += 4 * 97)
            colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
        EXPECT_GE(colours.size(), 3u) << name;
    }

    std::unique_ptr<eng::GLES2Renderer> renderer;
};

TEST_F(LobbyRenderTest, GamePageAndBetList) {
    GameListScene* lobby = GameListScene::create();
    ASSERT_NE(lobby, nullptr);
    director()->pushScene(lobby);
    director()->advance(0.5f, toolkit_test::kFrame);
    save("lobby_game_page.png");

    connection.gameId = "TienLenDL";
    BetConfigVO::bet = {100, 500, 1000, 5000, 10000, 50000, 100000};
    BetConfigVO::status = {true, true, true, true, true, true, false};
    lobby->getLayer()->onGetConfig();
    lobby->getLayer()->getBetList()->onUpdateBet();
    director()->advance(0.5f, toolkit_test::kFrame);
    save("lobby_bet_list.png");
}

}  // namespace
