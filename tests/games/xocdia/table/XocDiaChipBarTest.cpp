/*
 * Builds a chip bar in a test scene, selects one chip and checks the state the bar leaves on that
 * chip and on an unselected neighbour. The bar holds the shared state: the bet values set first
 * fix each chip's label, and the selection decides height, opacity, arrow and label colour.
 */
#include <gtest/gtest.h>

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "games/table/frame/TableFrameSupport.h"
#include "games/xocdia/XocDiaBetView.h"
#include "games/xocdia/XocDiaChipBtn.h"

namespace {

class XocDiaChipBarTest : public table_test::TableTest {};

TEST_F(XocDiaChipBarTest, SelectedChipRisesWithArrowAndLabelKeepsItsHeight) {
    XocDiaBetView* bar = XocDiaBetView::create();
    scene->addChild(bar);
    bar->setBetsValue({1000, 5000, 10000, 50000, 100000});
    bar->show(false);
    auto* chip = dynamic_cast<XocDiaChipBtn*>(bar->getChip(1));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->getValueLabel()->getString(), "5K");
    EXPECT_EQ(chip->getAnchorPoint(), eng::Vec2(0.5f, 0));
    // With five chips index 2 is the middle one, so index 1 lies one step of 100 left of centre,
    // at 540.
    EXPECT_FLOAT_EQ(chip->getPositionX(), 1280.0f / 2 - 100);
    EXPECT_EQ(chip->getOpacity(), 100);

    bar->doSelectChip(1);
    advance(0.25f);
    struct Row {
        int index;
        bool selected;
        float y;
        uint8_t opacity;
        eng::Color3B label;
    };
    // As a selected chip rises from 70 to 100, its label's own y must drop from -20 to -50.
    const Row rows[] = {{0, false, 70, 100, eng::Color3B(255, 255, 255)},
                        {1, true, 100, 255, eng::Color3B(255, 255, 0)}};
    for (const Row& r : rows) {
        auto* c = dynamic_cast<XocDiaChipBtn*>(bar->getChip(r.index));
        SCOPED_TRACE(r.index);
        EXPECT_EQ(c->isChipSelected(), r.selected);
        EXPECT_FLOAT_EQ(c->getPositionY(), r.y);
        EXPECT_EQ(c->getOpacity(), r.opacity);
        EXPECT_EQ(c->getArrow()->isVisible(), r.selected);
        EXPECT_EQ(c->getValueLabel()->getColor(), r.label);
        // The label rides on the chip yet stays 50 up the bar.
        EXPECT_FLOAT_EQ(c->getPositionY() + c->getValueLabel()->getPositionY(), 50);
    }
    EXPECT_EQ(bar->getCurChipIndex(), 1);
    EXPECT_EQ(bar->getBetValue(1), 5000);
    // Index 5 is one past the last of the five chips, and both out-of-range sides give 0.
    EXPECT_EQ(bar->getBetValue(5), 0);
    EXPECT_EQ(bar->getBetValue(-1), 0);
}

}  // namespace
