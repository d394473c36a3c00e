/*
 * Checks the toast messages and the menu buttons built by ButtonUtil. A toast is an EffectUtil
 * overlay whose effect node is a plate with a label as its first child, so the tests find the
 * overlay in the scene and walk down from there. Buttons are compared through their normal,
 * pressed and disabled images, and one is tapped through the director to follow the call to its
 * target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/label/Label.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "support/LogCapture.h"
#include "ui/ButtonUtil.h"
#include "ui/EffectUtil.h"
#include "ui/MessageTipUtil.h"

using namespace eng;

namespace {

using toolkit_test::Ground;

class ToastAndButtonTest : public toolkit_test::ToolkitTest {};

// Counts the taps it is handed.
class TapTarget : public Ref {
public:
    void onTap(Ref* sender) {
        ++taps;
        last = sender;
    }
    int taps = 0;
    // Not retained: it is meant for comparing with a button that the test itself keeps in the
    // scene.
    Ref* last = nullptr;
};

// Samples the toast at 0.1 s, 2.9 s, 3.35 s and 3.45 s, so its end is pinned to within 0.1 s.
TEST_F(ToastAndButtonTest, ToastFadesInStaysAndLeavesAfter3_4Seconds) {
    MessageTipUtil::showMessage("Saved");
    std::vector<EffectUtil*> overlays = all<EffectUtil>();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->getZOrder(), EffectUtil::kZOrder);
    auto* plate = dynamic_cast<Scale9Sprite*>(overlays[0]->getEffectNode());
    ASSERT_NE(plate, nullptr);
    auto* label = dynamic_cast<Label*>(plate->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Saved");
    EXPECT_EQ(label->getFontName(), "fonts/UTMNeoSansIntel.ttf");
    EXPECT_EQ(plate->getPosition(), Vec2(640, 360));
    const Size text = label->getContentSize();
    // The label is centred, so the extra 30 and 20 make margins of 15 at the sides and 10 above
    // and below.
    EXPECT_EQ(plate->getContentSize(), Size(text.width + 30, text.height + 20));
    EXPECT_EQ(label->getPosition(),
              Vec2(plate->getContentSize().width / 2, plate->getContentSize().height / 2));

    advance(0.1f);
    EXPECT_NEAR(plate->getOpacity(), 128, 10);
    // Only the plate fades in; the text is solid from the start, and both fade at the end.
    EXPECT_EQ(label->getOpacity(), 255);
    advance(2.8f);  // 2.9 s: both fading
    EXPECT_NEAR(plate->getOpacity(), 128, 10);
    EXPECT_NEAR(label->getOpacity(), 128, 10);
    advance(0.45f);
    EXPECT_EQ(all<EffectUtil>().size(), 1u);
    advance(0.1f);
    EXPECT_TRUE(all<EffectUtil>().empty());
}

// The toast is put right over the tapped point. The ground layer must still get the touch, or a
// message would block the screen below it.
TEST_F(ToastAndButtonTest, ToastTakesNoTouches) {
    Ground* ground = Ground::addTo(scene.get());
    MessageTipUtil::showMessage("Saved", Vec2(300, 300));
    director()->tap(Vec2(300, 300));
    frame();
    EXPECT_EQ(ground->touches, 1);
}

TEST_F(ToastAndButtonTest, TimedToastUsesTheLoginPlate) {
    // The float picks the overload with a duration. With 1 s the toast leaves between 2.15 s and
    // 2.25 s.
    MessageTipUtil::showMessage("Wait", 1.0f);
    auto* plate = dynamic_cast<Scale9Sprite*>(all<EffectUtil>().at(0)->getEffectNode());
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(describeNode(plate).find("login/bg_text.png"), std::string::npos) << describeNode(plate);
    advance(2.15f);
    EXPECT_EQ(all<EffectUtil>().size(), 1u);
    advance(0.1f);
    EXPECT_TRUE(all<EffectUtil>().empty());
}

TEST_F(ToastAndButtonTest, PressedLooks) {
    RefPtr<TapTarget> target(new TapTarget());
    // The RefPtr takes its own reference, so the one from new is given back and the target is
    // freed with the RefPtr.
    target->release();
    const SEL_MenuHandler tap = menu_selector(TapTarget::onTap);
    struct Row {
        const char* what;
        MenuItemSprite* item;
        uint8_t pressedOpacity;
        Color3B pressedColour;
    };
    // Without a pressed colour the pressed image drops to opacity 50 and keeps its colour, red in
    // the case of the text button. With one, it stays at 255 and takes the tint.
    const Row rows[] = {
        {"image", ButtonUtil::createButtonWithImage("util/btn_dongy.png", target.get(), tap), 50,
         Color3B(255, 255, 255)},
        {"tinted",
         ButtonUtil::createButtonWithImage("util/btn_dongy.png", Color3B(166, 166, 166), target.get(), tap),
         255, Color3B(166, 166, 166)},
        {"text", ButtonUtil::createButtonWithText("Go", 20, Color3B(255, 0, 0), target.get(), tap), 50,
         Color3B(255, 0, 0)},
        {"nine-slice", ButtonUtil::createButtonWith9patch("util/btn_dongy.png", 300, 80, target.get(), tap),
         50, Color3B(255, 255, 255)},
        {"frame",
         ButtonUtil::createButtonWithSpriteFrameName("util/btn_dongy.png", Color3B(10, 20, 30), target.get(),
                                                     tap),
         255, Color3B(10, 20, 30)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NE(r.item, nullptr);
        Node* normal = r.item->getNormalImage();
        Node* pressed = r.item->getSelectedImage();
        ASSERT_NE(pressed, nullptr);
        // The two images must be separate nodes, since changing the opacity or colour of a shared
        // one would alter the normal look too.
        EXPECT_NE(normal, pressed);
        EXPECT_EQ(normal->getOpacity(), 255);
        EXPECT_EQ(pressed->getOpacity(), r.pressedOpacity);
        EXPECT_EQ(pressed->getColor(), r.pressedColour);
        // Equal sizes keep the button from changing its extent while it is pressed.
        EXPECT_EQ(pressed->getContentSize(), normal->getContentSize());
    }
    // The nine-slice button takes the size asked for, while the plain one takes the size of its
    // picture.
    EXPECT_EQ(rows[3].item->getContentSize(), Size(300, 80));
    EXPECT_EQ(rows[0].item->getContentSize(), Size(180, 64));  // the dev set's picture
    MenuItemSprite* skewed = ButtonUtil::createButtonWithText2("News", 20, Color3B(), target.get(), tap);
    EXPECT_FLOAT_EQ(skewed->getSkewX(), 10);
}

TEST_F(ToastAndButtonTest, ThreeStateNames) {
    testsupport::LogCapture quiet;  // only the names are looked at: the pictures are no set's
    MenuItemSprite* three = ButtonUtil::createButtonWithImage3State("btn_ok", nullptr, nullptr);
    // Passing a std::string, not a literal as in PressedLooks, gives the form that builds the
    // folder and state suffix around a bare name. It has no X picture, so the pressed one also
    // serves as the disabled one.
    MenuItemSprite* two = ButtonUtil::createButtonWithImage(std::string("btn_ok"), nullptr, nullptr);
    auto name = [](Node* n) { return static_cast<Sprite*>(n)->getDisplayName(); };
    EXPECT_EQ(name(three->getNormalImage()), "defaultcontentUI/UI/btn_ok_D@2x.png");
    EXPECT_EQ(name(three->getSelectedImage()), "defaultcontentUI/UI/btn_ok_P@2x.png");
    EXPECT_EQ(name(three->getDisabledImage()), "defaultcontentUI/UI/btn_ok_X@2x.png");
    EXPECT_EQ(name(two->getDisabledImage()), "defaultcontentUI/UI/btn_ok_P@2x.png");
    EXPECT_EQ(three->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(two->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(ToastAndButtonTest, TapCallsTheTargetWithTheButton) {
    RefPtr<TapTarget> target(new TapTarget());
    target->release();
    MenuItemSprite* button = ButtonUtil::createButtonWithImage("util/btn_dongy.png", target.get(),
                                                               menu_selector(TapTarget::onTap));
    Menu* menu = Menu::create(button);
    // With the menu at the origin, the button's position within the menu is also its position in
    // the scene.
    menu->setPosition(0, 0);
    button->setPosition(400, 300);
    scene->addChild(menu);
    director()->tapNode(button);
    frame();
    EXPECT_EQ(target->taps, 1);
    // The sender handed to the callback must be the button itself, so that one target can tell
    // several buttons apart.
    EXPECT_EQ(target->last, button);
}

}  // namespace
