/*
 * Checks the glyph rows of money and count-down numbers, then runs a count-down built from such
 * glyphs through whole seconds. The number tests compare file names, sizes and positions right
 * after creation, with no time passing. The count-down tests advance the scene one second at a
 * time and read the digits from the sprites, while a RefPtr keeps the widget alive between its
 * runs. A run ends with the widget off its parent and without children, ready for another start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengBonusNum.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

using Names = std::vector<std::string>;

Names glyphNames(const Node* number) {
    Names names;
    for (const Node* child : number->getChildren()) {
        const std::string& name = static_cast<const Sprite*>(child)->getDisplayName();
        // The folder is cut off at the last slash. A name without a slash stays whole, since npos
        // + 1 wraps to 0.
        names.push_back(name.substr(name.rfind('/') + 1));
    }
    return names;
}

// The digits a count-down shows now ("" when it shows nothing).
std::string shown(const LiengCountDownEffect* effect) {
    // An idle count-down has no children, so this check must come before front(), which is
    // undefined on an empty list.
    if (effect->getChildrenCount() == 0) return "";
    std::string digits;
    for (const Node* glyph : effect->getChildren().front()->getChildren()) {
        const std::string& name = static_cast<const Sprite*>(glyph)->getDisplayName();
        digits += name[name.size() - 5];
    }
    return digits;
}

class HandWidgetsTest : public toolkit_test::ToolkitTest {};

// Dev glyphs: digits and signs are 30 wide, dots 12, all 42 high; money glyphs overlap by 5,
// count-down digits by 4.
TEST_F(HandWidgetsTest, MoneyAndCountDownGlyphRows) {
    struct Row {
        const char* label;
        LiengBonusNum* number;
        Names glyphs;
        float width;
    };
    // The overlap comes off each glyph, the last one included. "999" is four glyphs of 30 less 4 *
    // 5, which is 100, and 1150 is five of 30 and a dot of 12 less 6 * 5, which is 132. Count-down
    // digits take 30 - 4 = 26 each, so 12 is 52 wide. The two values just past the 32-bit range
    // would lose digits or change sign if they were narrowed on the way.
    const Row rows[] = {
        {"zero is a lost 0", LiengBonusNum::createBonusNum(0), {"lose_-.png", "lose_0.png"}, 50},
        {"999",
         LiengBonusNum::createBonusNum(999),
         {"plus_+.png", "plus_9.png", "plus_9.png", "plus_9.png"},
         100},
        {"1150 is dotted, never K",
         LiengBonusNum::createBonusNum(1150),
         {"plus_+.png", "plus_1.png", "dot_+.png", "plus_1.png", "plus_5.png", "plus_0.png"},
         132},
        {"-2500",
         LiengBonusNum::createBonusNum(-2500),
         {"lose_-.png", "lose_2.png", "dot_-.png", "lose_5.png", "lose_0.png", "lose_0.png"},
         132},
        {"1234567",
         LiengBonusNum::createBonusNum(1234567),
         {"plus_+.png", "plus_1.png", "dot_+.png", "plus_2.png", "plus_3.png", "plus_4.png", "dot_+.png",
          "plus_5.png", "plus_6.png", "plus_7.png"},
         214},
        {"2^31 stays whole",
         LiengBonusNum::createBonusNum(2147483648LL),
         {"plus_+.png", "plus_2.png", "dot_+.png", "plus_1.png", "plus_4.png", "plus_7.png", "dot_+.png",
          "plus_4.png", "plus_8.png", "plus_3.png", "dot_+.png", "plus_6.png", "plus_4.png", "plus_8.png"},
         296},
        {"-(2^31 + 1)",
         LiengBonusNum::createBonusNum(-2147483649LL),
         {"lose_-.png", "lose_2.png", "dot_-.png", "lose_1.png", "lose_4.png", "lose_7.png", "dot_-.png",
          "lose_4.png", "lose_8.png", "lose_3.png", "dot_-.png", "lose_6.png", "lose_4.png", "lose_9.png"},
         296},
        {"count-down 7", LiengBonusNum::createCountDownNum(7), {"plus_7.png"}, 26},
        {"count-down 12", LiengBonusNum::createCountDownNum(12), {"plus_1.png", "plus_2.png"}, 52},
        {"count-down has no dot glyph",
         LiengBonusNum::createCountDownNum(1000),
         {"plus_1.png", "plus_0.png", "plus_0.png", "plus_0.png"},
         104},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        ASSERT_NE(r.number, nullptr);
        EXPECT_EQ(glyphNames(r.number), r.glyphs);
        EXPECT_EQ(r.number->getContentSize(), Size(r.width, 42));
        EXPECT_FALSE(r.number->isIgnoreAnchorPointForPosition());
    }
}

TEST_F(HandWidgetsTest, GlyphsOverlapAndTheSignSitsOnTheMiddleLine) {
    const LiengBonusNum* money = LiengBonusNum::createBonusNum(1150);
    const auto& glyphs = money->getChildren();
    EXPECT_EQ(glyphs[0]->getAnchorPoint(), Vec2(0, 0.5f));
    // Half of the 42 height, with the anchor at the middle of the left edge, centres the sign
    // vertically.
    EXPECT_EQ(glyphs[0]->getPosition(), Vec2(0, 21));
    // Each step is the width of the glyph before it less 5: 25 after a sign or digit, but 7 after
    // the dot, which takes x from 50 to 57. The last digit starts at 107 and adds 25, giving the
    // full width of 132.
    const float xs[] = {0, 25, 50, 57, 82, 107};
    for (size_t i = 1; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i]->getAnchorPoint(), Vec2(0, 0)) << i;
        EXPECT_EQ(glyphs[i]->getPosition(), Vec2(xs[i], 0)) << i;
    }
    // Count-down digits keep their first glyph on the base line.
    const LiengBonusNum* digits = LiengBonusNum::createCountDownNum(45);
    EXPECT_EQ(digits->getChildren()[0]->getPosition(), Vec2(0, 0));
    // 30 wide less the count-down overlap of 4.
    EXPECT_EQ(digits->getChildren()[1]->getPosition(), Vec2(26, 0));
}

TEST_F(HandWidgetsTest, CountDownShowsEachSecondAndLeavesAfterZero) {
    struct Row {
        int seconds;
        std::vector<std::string> perSecond;  // shown at 0 s, 1 s, ...; it has left one second later
    };
    // A positive start shows its number at once and holds it through the first tick. A start of 0
    // shows nothing until the first tick brings up the 0, and a negative start shows nothing and
    // leaves at the first tick.
    const Row rows[] = {
        {3, {"3", "3", "2", "1", "0"}},
        {1, {"1", "1", "0"}},
        {0, {"", "0"}},
        {-1, {""}},
    };
    // One widget serves all the rows, so each later row also checks a start after a finished run.
    RefPtr<LiengCountDownEffect> effect(LiengCountDownEffect::create());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        Node* table = Node::create();
        scene->addChild(table);
        effect->start(r.seconds, table);
        EXPECT_EQ(effect->getZOrder(), LiengCountDownEffect::kZOrder);
        std::vector<std::string> seen;
        for (size_t s = 0; s < r.perSecond.size(); ++s) {
            EXPECT_EQ(effect->getParent(), table) << s;
            seen.push_back(shown(effect.get()));
            // The advance after the last listed second is the one that takes the widget off, so
            // the loop ends with it already detached.
            advance(1.0f);
        }
        EXPECT_EQ(seen, r.perSecond);
        EXPECT_EQ(effect->getParent(), nullptr);
        EXPECT_EQ(effect->getChildrenCount(), 0u);
        // Nothing ticks once it has left.
        advance(2.0f);
        EXPECT_EQ(effect->getParent(), nullptr);
        // The widget has left by now, so the next row's start has to attach it to a new table.
        table->removeFromParent();
    }
}

TEST_F(HandWidgetsTest, StartWhileRunningRestartsOnTheNewParent) {
    RefPtr<LiengCountDownEffect> effect(LiengCountDownEffect::create());
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    effect->start(9, first);
    advance(2.0f);
    // 9 at 0 s and again at 1 s, then 8 at 2 s.
    EXPECT_EQ(shown(effect.get()), "8");
    effect->start(2, second);
    EXPECT_EQ(effect->getParent(), second);
    // The start itself moves the widget: the old parent must have lost it before any time passes.
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(shown(effect.get()), "2");
    std::vector<std::string> seen;
    for (int s = 0; s < 3; ++s) {
        advance(1.0f);
        seen.push_back(shown(effect.get()));
    }
    // The new run gets its own held first tick. A tick still running from the count of 9 would
    // make these digits fall too soon.
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0"}));
    advance(1.0f);
    EXPECT_EQ(effect->getParent(), nullptr);

    // A stop takes it off at once; the view's reference keeps it for a later start.
    effect->start(5, first);
    effect->stop();
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
    // Time has to pass here, because a tick that survived the stop would put a digit back on the
    // widget.
    advance(2.0f);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

}  // namespace
