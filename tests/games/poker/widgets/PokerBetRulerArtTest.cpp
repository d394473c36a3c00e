/*
 * Builds the poker bet ruler at two window widths and checks how its art is attached and scaled.
 * The rows depend on their order: the 1280 row stores the panel's scale, and the 1560 row, which
 * alone has a mirror image, measures its own scale against it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Slider.h"
#include "games/poker/PokerBetRuler.h"
#include "games/table/frame/TableFrameSupport.h"

namespace {

class PokerBetRulerArtTest : public table_test::TableTest {};

TEST_F(PokerBetRulerArtTest, ThumbBackMarkAndMirrorOnWideScreens) {
    struct Row {
        float width;
        bool mirrored;
    };
    float narrowScale = 0;
    for (const Row& r : {Row{1280, false}, Row{1560, true}}) {
        SCOPED_TRACE(r.width);
        // The sizes are set before the ruler is created, so its layout works from this row's
        // width.
        director()->setFrameSize(r.width, 720);
        director()->setDesignResolutionSize(r.width, 720);
        PokerBetRuler* ruler = PokerBetRuler::create(nullptr);
        scene->addChild(ruler);
        eng::Sprite* thumb = ruler->getSlider()->getThumbSprite();
        ASSERT_NE(ruler->getThumbBack(), nullptr);
        EXPECT_EQ(ruler->getThumbBack()->getParent(), thumb);
        EXPECT_LT(ruler->getThumbBack()->getZOrder(), 0);
        ASSERT_NE(ruler->getMark(), nullptr);
        EXPECT_EQ(ruler->getMark()->getParent(), ruler->getSlider());
        EXPECT_FALSE(ruler->getButton(PokerBetRuler::CANCEL)->isVisible());

        eng::Sprite* bg = ruler->getBackground();
        if (!r.mirrored) narrowScale = bg->getScaleX();
        ASSERT_EQ(ruler->getMirror() != nullptr, r.mirrored);
        if (r.mirrored) {
            eng::Sprite* mirror = ruler->getMirror();
            // The mirror image ends where the panel begins and is larger by the aspect factor.
            const float panelLeft = r.width - bg->getContentSize().width * bg->getScaleX();
            // 1280 / 720 equals 16 / 9, so the first row's factor is 1. For 1560 it is 2.1667 /
            // 1.7778 = 1.21875, a panel about 22% larger.
            EXPECT_FLOAT_EQ(bg->getScaleX(), narrowScale * (r.width / 720) / (16.0f / 9.0f));
            EXPECT_FLOAT_EQ(mirror->getScaleX(), -bg->getScaleX());
            EXPECT_FLOAT_EQ(mirror->getPositionX() + bg->getContentSize().width * bg->getScaleX(), panelLeft);
        }
        ruler->removeFromParent();
    }
}

}  // namespace
