/*
 * Checks in one test that the bet ruler turns a slider value into a stake and that the button's
 * status decides whether its label shows.
 */
#include <gtest/gtest.h>

#include "engine/label/Label.h"
#include "engine/widgets/Slider.h"
#include "games/daudit/DauDitBetRuler.h"
#include "games/daudit/DauDitBtn.h"
#include "games/table/frame/TableFrameSupport.h"

namespace {

class DauDitSparePiecesTest : public table_test::TableTest {};

// The DauDit names of the Ba Cay slider and button work as Ba Cay's.
TEST_F(DauDitSparePiecesTest, BetRulerPicksTheLevelUnderTheThumbAndTheButtonItsLook) {
    DauDitBetRuler* ruler = DauDitBetRuler::create(nullptr);
    scene->addChild(ruler);
    ruler->setBets({1000, 2000, 3000});
    // The slider value is not the index: 3 selects index 1, the 2000 stake.
    ruler->getSlider()->setValue(3);
    EXPECT_EQ(ruler->selectedIndex(), 1);
    EXPECT_EQ(ruler->selectedBet(), 2000);

    DauDitBtn* button = DauDitBtn::create("game/bacay/btn_cuoc.png", "game/bacay/btn_cuoc.png",
                                          "game/bacay/btn_cuoc.png", nullptr, nullptr);
    scene->addChild(button);
    button->setBet(5000);
    EXPECT_EQ(button->getLabel()->getString(), "5K");
    // Status 2 hides the label and status 0 shows it again, with no new setBet.
    button->setStatus(2);
    EXPECT_EQ(button->getStatus(), 2);
    EXPECT_FALSE(button->getLabel()->isVisible());
    button->setStatus(0);
    EXPECT_TRUE(button->getLabel()->isVisible());
}

}  // namespace
