/*
 * Draws real toolkit widgets through the off-screen renderer and checks that a picture comes out,
 * without comparing it to a stored one. Time is stepped first, then drawFrame() renders one frame
 * that can be saved or read back. The second test makes sure that stepping leaves the real
 * renderer idle.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "ToolkitFixture.h"
#include "engine/render/NullRenderer.h"
#include "support/ScreenShots.h"
#include "support/TempDir.h"
#include "ui/DialogUtil.h"
#include "ui/MessageTipUtil.h"
#include "ui/NumberLabelUtil.h"

using namespace eng;

namespace {

// One screen with a dialog, a toast and a counting label drawn off-screen to a PNG.
class RenderSmokeTest : public testsupport::OffscreenTest<toolkit_test::ToolkitTest> {
protected:
    void closeRenderer() override {
        // Must come before the base call, which closes the renderer whose error count is read
        // here.
        EXPECT_EQ(renderer->glErrorCount(), 0);
        OffscreenTest::closeRenderer();
    }
};

TEST_F(RenderSmokeTest, DialogToastAndCountingLabel) {
    NumberLabelUtil* gold = NumberLabelUtil::create(0, 40);
    gold->setPosition(40, 660);
    gold->setAnchorPoint(Vec2(0, 0.5f));
    gold->setAnimationTime(0.75f);
    scene->addChild(gold);
    gold->setNumber(2500000000LL);
    DialogUtil::showConfirmDialog("Leave the table?", nullptr, nullptr, nullptr);
    MessageTipUtil::showMessage("Connection restored", Vec2(640, 120));
    // Stops at 0.5 s of a 0.75 s count, so the label is caught while still counting.
    advance(0.5f);

    const testsupport::TempDir dir;
    const std::string path = dir.file("ui_toolkit_smoke.png");
    drawFrame();
    ASSERT_TRUE(renderer->saveFrame(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with a byte that is not a letter, followed by the letters PNG, hence index
    // 1.
    EXPECT_EQ(sig[1], 'P');

    // Something was drawn: the frame is not one flat colour.
    const std::vector<uint8_t> pixels = renderer->readPixels();
    std::set<uint32_t> colours;
    // Looks at every 97th pixel of four bytes and stops once 8 colours are found. The row width of
    // 1280 is no multiple of 97, so the samples do not fall in the same columns on each row.
    for (size_t i = 0; i + 3 < pixels.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    EXPECT_GE(colours.size(), 3u);
}

// Frames stepped between pictures stay on the null renderer; a picture rasterises one frame.
TEST_F(RenderSmokeTest, OnlyTheTakenFrameGoesThroughGLES2) {
    DialogUtil::showConfirmDialog("Leave the table?", nullptr, nullptr, nullptr);
    eng::NullRenderer* null = director()->getNullRenderer();
    // The fixture has already stepped a frame during set-up, so the counts below are relative to
    // this one: 0.5 s adds 30 frames.
    const int nullFrames = null->totals().frames;
    advance(0.5f);
    EXPECT_EQ(director()->getRenderer(), null);
    EXPECT_EQ(null->totals().frames, nullFrames + 30);
    drawFrame();
    EXPECT_EQ(drawnFrames, 1);
    EXPECT_GT(renderer->lastFrameStats().quads, 0);
    EXPECT_EQ(null->totals().frames, nullFrames + 30);
    EXPECT_EQ(director()->getRenderer(), null);
}

}  // namespace
