#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ChanTestSupport.h"
#include "engine/app/GLView.h"
#include "engine/base/Random.h"
#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"

using namespace chan_test;

namespace {

const Seat kMe{10, "Toi", 3000000};
const Seat kBa{11, "Ba", 7000};
const Seat kCo{12, "Co", 9000};
const Seat kDung{13, "Dung", 1200};

// A Chan hand drawn off-screen to PNGs under the build folder's screens/: the deal, a turn
// with throws, draws and eats, and the end of the hand.
class ChanRenderTest : public ChanTest {
protected:
    void SetUp() override {
        eng::GLView::setRendererChoice(eng::GLView::RendererChoice::GLES2);
        glView = eng::GLView::create(1280, 720);
        eng::GLView::setRendererChoice(eng::GLView::RendererChoice::Headless);
        renderer = glView ? glView->getGLES2Renderer() : nullptr;
        if (!renderer) GTEST_SKIP() << "EGL/GLES2 unavailable here";
        ChanTest::SetUp();
        eng::Label::setDeterministicMetrics(false);
        director()->setRenderer(renderer);
    }
    void TearDown() override {
        if (!renderer) return;
        director()->setRenderer(nullptr);
        ChanTest::TearDown();
        glView.reset();
    }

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

    std::unique_ptr<eng::GLView> glView;
    eng::GLES2Renderer* renderer = nullptr;
};

TEST_F(ChanRenderTest, DealTurnAndEndOfHand) {
    eng::random().seed(5);
    deliver(join(0, 0, {1, 1, 1, 1}, {kMe, kBa, kCo, kDung}));
    advance(0.6f);
    ASSERT_NE(view(), nullptr);
    deliver(gameStart(0, 15));
    deliver(myCards({0, 5, 9, 14, 22, 27, 33, 38, 46, 51, 60, 66, 73, 80, 87, 92, 99, 41, 18}));
    advance(4.4f);
    save("chan_deal.png");

    deliver(bocCai(30, 1));
    advance(2.6f);
    deliver(turn(1, 20, true, false));
    deliver(draw(1, 44, 20));
    advance(0.5f);
    deliver(throwCard(1, 2, 45, 0));
    advance(0.5f);
    deliver(throwCard(2, 3, 70, 0));
    advance(0.5f);
    deliver(eat(2, 0, 45, 46, 20, 0));
    advance(0.9f);
    deliver(throwCard(0, 1, 87, 0));
    advance(0.5f);
    deliver(eat(1, 3, 44, 47, 20, 5));
    advance(0.9f);
    deliver(turn(0, 20, true, false));
    advance(2.0f);
    save("chan_turn.png");

    deliver(Body(id::kNotifyU).byte(0).byte(10).boolean(false));
    deliver(empty(id::kNotifyGameEnd));
    advance(0.5f);
    save("chan_end.png");
}

}  // namespace
