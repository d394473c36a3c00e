/*
 * Puts the table's small widgets on a scene and drives them with simulated seconds, frames and
 * taps: two count-downs, the start button and the bar with the bet and the table number. What a
 * count-down shows is read back from the file names of its glyph sprites, and calls made by the
 * widgets land in a counter object. A widget that detaches itself is held in a RefPtr, because the
 * parent's reference goes when it leaves.
 */
#include <gtest/gtest.h>

#include "TableFrameSupport.h"
#include "com/security/model/ConfigLoader.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/CountDownEffect.h"
#include "games/table/CountDownEffectTX.h"
#include "games/table/StartButton.h"
#include "games/table/TableInfoView.h"
#include "ui/BonusNum.h"
#include "ui/WaitingScreen.h"

using namespace eng;

namespace {

// The digits a count-down shows now, as text ("" when it shows nothing).
std::string shown(const CountDownEffect* effect) {
    const Node* number = effect->getNumber();
    if (!number) return "";
    std::string digits;
    for (const Node* glyph : number->getChildren()) {
        const std::string& name = static_cast<const Sprite*>(glyph)->getDisplayName();
        // The digit stands just before a four-character extension: in "plus_7.png", 10 characters
        // long, index 5 is the 7.
        digits += name[name.size() - 5];
    }
    return digits;
}

// Counts calls instead of flagging them, so a callback that fires twice fails the test too.
class Callbacks : public Ref {
public:
    void stopped() { ++stops; }
    void tapped(Ref*) { ++taps; }
    int stops = 0;
    int taps = 0;
};

class TableWidgetsTest : public table_test::TableTest {};

TEST_F(TableWidgetsTest, CountDownTicksOnceASecondAndStopsAfterZero) {
    RefPtr<Callbacks> calls(new Callbacks());
    // Drops the reference that came with new, which leaves the RefPtr as the one owner.
    calls->release();
    // The view's own reference: the widget detaches itself when it stops.
    RefPtr<CountDownEffect> effect(CountDownEffect::create());
    effect->setCallbackFunc(calls.get(), callfunc_selector(Callbacks::stopped));
    Node* table = Node::create();
    scene->addChild(table);

    effect->start(3, table, false);
    EXPECT_EQ(effect->getParent(), table);
    EXPECT_EQ(effect->getZOrder(), CountDownEffect::kZOrder);
    std::vector<std::string> seen = {shown(effect.get())};
    for (int s = 1; s <= 4; ++s) {
        advance(1.0f);
        seen.push_back(shown(effect.get()));
    }
    // The start value is held through the first tick: 3 at 0 s and 1 s, then 2, 1 and 0 at 4 s.
    // The zero stays up for a full second, so the widget leaves at 5 s, not at 4 s.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "1", "0"}));
    EXPECT_EQ(effect->getParent(), table);
    advance(1.0f);
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(calls->stops, 1);
    // Three more seconds would show a tick that outlived the stop, as a second call.
    advance(3.0f);
    EXPECT_EQ(calls->stops, 1);

    // Started again with no parent, it goes back on the one it remembers.
    effect->start(5, nullptr, true);
    EXPECT_EQ(effect->getParent(), table);
    advance(3.0f);
    // With true as the last argument the number stands still. A ticking count from 5 would show 3
    // by now.
    EXPECT_EQ(shown(effect.get()), "5");
    EXPECT_FLOAT_EQ(effect->getNumber()->getScale(), 0.7f);
    EXPECT_EQ(effect->getContentSize(), effect->getNumber()->getContentSize());
}

TEST_F(TableWidgetsTest, CountDownWithBackgroundCentresTheNumberOnThePlate) {
    RefPtr<CountDownEffect> effect(CountDownEffect::create(true));
    effect->start(7, scene.get(), true);
    ASSERT_EQ(effect->getChildrenCount(), 1u);
    auto* plate = static_cast<Sprite*>(effect->getChildren().front());
    EXPECT_EQ(plate->getDisplayName(), "game/xocdia/trace_timeLine.png");
    Node* number = effect->getNumber();
    EXPECT_EQ(number->getParent(), plate);
    // The number is a child of the plate, so its position is in the plate's own coordinates and
    // half the plate's size is the centre.
    EXPECT_EQ(number->getPosition(),
              Vec2(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
    effect->stop();
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

TEST_F(TableWidgetsTest, TaiXiuCountDownSitsOnItsParentAndStopsItself) {
    RefPtr<Callbacks> calls(new Callbacks());
    calls->release();
    RefPtr<CountDownEffectTX> effect(CountDownEffectTX::create());
    effect->setCallbackFunc(calls.get(), callfunc_selector(Callbacks::stopped));
    effect->start(1, scene.get(), false);
    EXPECT_EQ(effect->getZOrder(), CountDownEffectTX::kZOrder);
    // A count from 1 shows 1, 1 and 0 at 0, 1 and 2 s, so it is still attached here and leaves one
    // second later.
    advance(2.0f);
    EXPECT_EQ(effect->getParent(), scene.get());
    advance(1.0f);
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(calls->stops, 1);
}

TEST_F(TableWidgetsTest, StartButtonShowsHidesAndTaps) {
    RefPtr<Callbacks> calls(new Callbacks());
    calls->release();
    RefPtr<StartButton> button(StartButton::create(calls.get(), menu_selector(Callbacks::tapped)));
    scene->addChild(button.get());
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(640, 360);
    frame();
    director()->tap(Vec2(640, 360));
    frame();
    EXPECT_EQ(calls->taps, 1);
    button->disable();
    director()->tap(Vec2(640, 360));
    frame();
    // The count is still 1, so the tap on the disabled button did not reach the handler.
    EXPECT_EQ(calls->taps, 1);
    button->enable();
    // Taken off its table and put back, the view's reference keeps it alive.
    button->removeFromParent();
    scene->addChild(button.get());
    frame();
    director()->tap(Vec2(640, 360));
    frame();
    // Reaching 2 needs both the enable to have worked and the handler to have survived the
    // removal.
    EXPECT_EQ(calls->taps, 2);
}

TEST_F(TableWidgetsTest, TheBetValueStandsClearOfItsCaption) {
    TableInfoView* bar = TableInfoView::create();
    scene->addChild(bar);
    bar->setValue(int64_t{100}, 0);
    Label* caption = bar->getBetCaption();
    Label* value = bar->getBetValue();
    // The value sits 60 along the caption, or a small gap past a caption as wide as that.
    EXPECT_GE(value->getPositionX(), caption->getPositionX() + 60);
    // The larger bound decides: a caption 40 wide asks for 60 and 46, one 70 wide for 60 and 76.
    EXPECT_GE(value->getPositionX(), caption->getPositionX() + caption->getContentSize().width + 6);
}

TEST_F(TableWidgetsTest, TableBarShowsBetAndTableAndCallsQuit) {
    TableInfoView* bar = TableInfoView::create();
    scene->addChild(bar);
    const std::string tableWord = ConfigLoader::getInstance()->CFS("t_m72");
    bar->setValue(int64_t{10000}, 0);
    // The table index counts from zero and the label from one: 0 gives "1", 41 gives "42".
    EXPECT_EQ(bar->getTableLabel()->getString(), tableWord + "1");
    EXPECT_EQ(bar->getBetCaption()->getString(), ConfigLoader::getInstance()->CFS("t_m71"));
    // This amount does not fit 32 bits. The check below asks just for some text, so it does not
    // tie the test to a money format.
    bar->setValue(int64_t{5000000000}, 41);
    EXPECT_EQ(bar->getTableLabel()->getString(), tableWord + "42");
    EXPECT_FALSE(bar->getBetValue()->getString().empty());
    bar->setValue("Free", 2);
    EXPECT_EQ(bar->getBetValue()->getString(), "Free");
    EXPECT_FALSE(bar->getRankButton()->isVisible());

    // No quit callback: the back key does nothing.
    bar->keyBackClicked();
    RefPtr<Callbacks> calls(new Callbacks());
    calls->release();
    bar->setQuitCallback(calls.get(), menu_selector(Callbacks::tapped));
    bar->keyBackClicked();
    EXPECT_EQ(calls->taps, 1);
    // The flag is static and outlives this test, so it must be set back to false before anything
    // else handles input.
    WaitingScreen::isDisableTouch = true;
    bar->keyBackClicked();
    WaitingScreen::isDisableTouch = false;
    EXPECT_EQ(calls->taps, 1);

    bar->setVisibleBtn();
    EXPECT_FALSE(bar->getQuitButton()->isVisible());
    EXPECT_FALSE(bar->getTableLabel()->isVisible());
    EXPECT_FALSE(bar->getBetCaption()->isVisible());
    EXPECT_TRUE(bar->getBetValue()->isVisible());
}

}  // namespace
