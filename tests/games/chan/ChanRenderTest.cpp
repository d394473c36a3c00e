/*
 * Plays a scripted Chan hand for four seats through the packet listener and saves three pictures
 * on the way. Stretches of game time separate the packets, so that a packet's effect is on screen
 * before the next one or the save. The one assertion in the test body is that the join opened a
 * table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ChanTestSupport.h"
#include "engine/app/GLView.h"
#include "engine/base/Random.h"
#include "engine/render/GLES2Renderer.h"
#include "support/ScreenShots.h"

using namespace chan_test;

namespace {

const Seat kMe{10, "Toi", 3000000};
const Seat kBa{11, "Ba", 7000};
const Seat kCo{12, "Co", 9000};
const Seat kDung{13, "Dung", 1200};

// A Chan hand drawn off-screen to PNGs under the build folder's screens/: the deal, a turn
// with throws, draws and eats, and the end of the hand.
class ChanRenderTest : public testsupport::OffscreenTest<ChanTest> {
protected:
    // Drawn through a GL view, as the app draws.
    eng::GLES2Renderer* openRenderer() override {
        // The choice is a static setting, so it is switched to GLES2 for this one view and put
        // back to Headless at once. Left alone, it would still stand when a later view is made.
        eng::GLView::setRendererChoice(eng::GLView::RendererChoice::GLES2);
        glView = eng::GLView::create(1280, 720);
        eng::GLView::setRendererChoice(eng::GLView::RendererChoice::Headless);
        return glView ? glView->getGLES2Renderer() : nullptr;
    }
    void closeRenderer() override { glView.reset(); }

    std::unique_ptr<eng::GLView> glView;
};

TEST_F(ChanRenderTest, DealTurnAndEndOfHand) {
    eng::random().seed(5);
    deliver(join(0, 0, {1, 1, 1, 1}, {kMe, kBa, kCo, kDung}));
    advance(0.6f);
    ASSERT_NE(view(), nullptr);
    deliver(gameStart(0, 15));
    deliver(myCards({0, 5, 9, 14, 22, 27, 33, 38, 46, 51, 60, 66, 73, 80, 87, 92, 99, 41, 18}));
    // The replay test reckons the deal at 3.2 + 0.2 + 0.8 + 0.1 = 4.3 s, so 4.4 s is just past it.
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
