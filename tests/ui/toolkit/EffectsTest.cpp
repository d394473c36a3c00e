/*
 * Checks the UI pieces that come and go: numbers built from glyph sprites, effect overlays, coin
 * effects, keyed messages, loading dots and tips. A test creates a piece, steps the clock by hand
 * through the fixture and looks at the scene shortly before and shortly after the moment a change
 * is due. Overlays made with new are not released by the tests but free themselves, so a WeakRef,
 * not the raw pointer, tells whether one still lives. The OnOffMessage registry is reached through
 * getIns() and not through the scene, so tests that register a key take it off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Random.h"
#include "engine/sprites/Sprite.h"
#include "ui/BonusNum.h"
#include "ui/CommonEffect.h"
#include "ui/CommonTip.h"
#include "ui/EffectUtil.h"
#include "ui/OnOffMessage.h"

using namespace eng;

namespace {

class EffectsTest : public toolkit_test::ToolkitTest {
protected:
    // Searches the fixture's current scene, so an overlay that was detached but is still alive
    // does not show up here; that case needs a WeakRef.
    std::vector<EffectUtil*> overlays() const { return all<EffectUtil>(); }
};

// Reads the children in order, so the result also pins the left-to-right order of the glyphs. The
// static_cast relies on every child being a Sprite.
std::vector<std::string> glyphNames(const BonusNum* number) {
    std::vector<std::string> names;
    for (Node* child : number->getChildren()) {
        std::string name = static_cast<Sprite*>(child)->getDisplayName();
        // Keeps what follows the last slash. With no slash rfind gives npos, npos + 1 wraps to 0
        // and the whole name stays.
        names.push_back(name.substr(name.rfind('/') + 1));
    }
    return names;
}

TEST_F(EffectsTest, GlyphNumbers) {
    using V = std::vector<std::string>;
    struct Row {
        BonusNum* number;
        V glyphs;
        float width;
    };
    // The widths follow from 30 per digit or sign and 12 per dot: 1500 gives 5 * 30 + 12 = 162,
    // and 5000000000, which does not fit in 32 bits, gives 11 * 30 + 3 * 12 = 366. Zero has no
    // sign and uses the lose set. A width of -1 leaves the size unchecked.
    const Row rows[] = {
        {BonusNum::createBonusNum(1500),
         V{"plus_+.png", "plus_1.png", "dot_+.png", "plus_5.png", "plus_0.png", "plus_0.png"}, 162},
        {BonusNum::createBonusNum(-1500),
         V{"lose_-.png", "lose_1.png", "dot_-.png", "lose_5.png", "lose_0.png", "lose_0.png"}, 162},
        {BonusNum::createBonusNum(0), V{"lose_0.png"}, 30},
        {BonusNum::createBonusNum(5000000000LL),
         V{"plus_+.png", "plus_5.png", "dot_+.png", "plus_0.png", "plus_0.png", "plus_0.png", "dot_+.png",
           "plus_0.png", "plus_0.png", "plus_0.png", "dot_+.png", "plus_0.png", "plus_0.png", "plus_0.png"},
         366},
        {BonusNum::createCountDownNum(12), V{"plus_1.png", "plus_2.png"}, 60},
        {BonusNum::createCountDownNumTX(7), V{"Tx_7.png"}, -1},
        {BonusNum::createBonusNumIAP(40), V{"iap_4.png", "iap_0.png"}, -1},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.number, nullptr);
        EXPECT_EQ(glyphNames(r.number), r.glyphs);
        if (r.width >= 0) {
            EXPECT_EQ(r.number->getContentSize(), Size(r.width, 42));
        }
        EXPECT_FALSE(r.number->isIgnoreAnchorPointForPosition());
    }
    // The sign (and any first glyph of a signed number) sits on the middle line.
    Node* sign = rows[0].number->getChildren().front();
    EXPECT_EQ(sign->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(sign->getPosition(), Vec2(0, 21));
    // The first digit starts where the 30 wide sign ends and stands on the bottom line, while the
    // sign is centred at half of the height of 42.
    EXPECT_EQ(rows[0].number->getChildren()[1]->getPosition(), Vec2(30, 0));
    Node* digit = rows[4].number->getChildren().front();
    EXPECT_EQ(digit->getAnchorPoint(), Vec2(0, 0));
}

// With a delay of 1 s the overlay must still live at 0.95 s and be freed by 1.05 s. After that
// second step effect dangles, so only the WeakRef and the scene are asked.
TEST_F(EffectsTest, OverlayLeavesAndFreesItselfWhenTheEffectEnds) {
    Node* node = Node::create();
    auto* effect = new EffectUtil();
    WeakRef<EffectUtil> weak(effect);
    effect->setEffect(node, DelayTime::create(1));
    effect->startEffect();
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(effect->getZOrder(), EffectUtil::kZOrder);
    EXPECT_EQ(node->getParent(), effect);
    EXPECT_FALSE(effect->isTouchEnabled());
    advance(0.95f);
    EXPECT_TRUE(weak);
    advance(0.1f);
    EXPECT_FALSE(weak);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(EffectsTest, EndEffectPlaysBeforeTheOverlayLeaves) {
    Node* node = Node::create();
    auto* effect = new EffectUtil();
    WeakRef<EffectUtil> weak(effect);
    // The third argument runs after the second: 0.5 s of waiting, then 0.5 s of moving. At 0.75 s
    // the move is half done, hence x near 50, and the overlay may go at 1 s but not before.
    effect->setEffect(node, DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(100, 0)));
    effect->startEffect();
    advance(0.75f);
    EXPECT_NEAR(node->getPositionX(), 50, 2);
    advance(0.2f);
    EXPECT_TRUE(weak);
    advance(0.1f);
    EXPECT_FALSE(weak);
}

// The second overlay is handed to the first as its successor and is not started by the test. It
// must stay out of the scene until the first ends, then appear without an empty frame between the
// two.
TEST_F(EffectsTest, ChainShowsTheNextOverlayAsTheFirstLeaves) {
    auto* second = new EffectUtil();
    WeakRef<EffectUtil> weakSecond(second);
    second->setEffect(Node::create(), DelayTime::create(0.5f));
    auto* first = new EffectUtil();
    WeakRef<EffectUtil> weakFirst(first);
    first->setEffect(Node::create(), DelayTime::create(0.5f), nullptr, second);
    first->startEffect();
    EXPECT_EQ(overlays(), std::vector<EffectUtil*>{first});
    bool together = false;
    // The 0.5 s delay takes about 30 frames, so 40 is a bound that ends the loop if the first
    // overlay fails to leave.
    for (int f = 0; f < 40 && weakFirst; ++f) {
        frame();
        // The frame the first one leaves in, the second is already there.
        if (!weakFirst || !weakFirst->getParent())
            together = weakSecond && weakSecond->getParent() == scene.get();
    }
    EXPECT_TRUE(together);
    EXPECT_EQ(overlays(), std::vector<EffectUtil*>{second});
    advance(0.6f);
    EXPECT_FALSE(weakSecond);
    EXPECT_TRUE(overlays().empty());
}

// The scene is replaced at 1 s, long before the 10 s effect can end, so the second overlay has not
// been started. Dropping the chain must free it too, although it was never in a scene.
TEST_F(EffectsTest, ChainFreesItselfWhenTheScreenGoesFirst) {
    auto* second = new EffectUtil();
    WeakRef<EffectUtil> weakSecond(second);
    second->setEffect(Node::create(), DelayTime::create(1));
    auto* first = new EffectUtil();
    WeakRef<EffectUtil> weakFirst(first);
    first->setEffect(Node::create(), DelayTime::create(10), nullptr, second);
    first->startEffect();
    advance(1);
    director()->replaceScene(Scene::create());
    // The fixture holds its own reference to the old scene. Unless it is dropped, the scene and
    // the overlays in it stay alive and both checks below fail.
    scene.reset();
    advance(0.1f);
    EXPECT_FALSE(weakFirst);
    EXPECT_FALSE(weakSecond);
}

// Three chips are stacked 7 units apart, so the top one, index 2, starts at y = 100 + 2 * 7 = 114.
// At 0.15 s it alone has moved. The overlay goes at 0.55 s, between the checks at 0.5 s and 0.6 s.
TEST_F(EffectsTest, FlyCoinsLeaveTopFirstAndTheOverlayEndsEarly) {
    CommonEffect::createFlyCoinEffect(3, Vec2(100, 100), Vec2(600, 400), 0.5f, 2, 0.1f);
    ASSERT_EQ(overlays().size(), 1u);
    Node* node = overlays()[0]->getEffectNode();
    ASSERT_EQ(node->getChildrenCount(), 3u);
    std::vector<Sprite*> chips;
    for (Node* c : node->getChildren()) chips.push_back(static_cast<Sprite*>(c));
    EXPECT_EQ(chips[0]->getDisplayName(), "game/chip1.png");
    EXPECT_EQ(chips[2]->getDisplayName(), "game/chip3.png");
    EXPECT_EQ(chips[2]->getPosition(), Vec2(100, 114));
    EXPECT_FLOAT_EQ(chips[1]->getScale(), 0.6f);
    advance(0.15f);
    EXPECT_NE(chips[2]->getPosition(), Vec2(100, 114));
    EXPECT_EQ(chips[1]->getPosition(), Vec2(100, 107));
    EXPECT_EQ(chips[0]->getPosition(), Vec2(100, 100));
    // Taken away at 0.5 - 0.25 + 3 * 0.1 s.
    advance(0.35f);
    EXPECT_EQ(overlays().size(), 1u);
    advance(0.1f);
    EXPECT_TRUE(overlays().empty());
}

// A count of zero must still give overlays that end by themselves. The fly overlay is checked at
// 0.7 s and 0.8 s around its end at 0.75 s, the firework at 1.9 s and 2.1 s around its end at 1 +
// 0.5 + 0.5 = 2 s.
TEST_F(EffectsTest, EmptyEffectsOnlyWaitAndLeave) {
    CommonEffect::createFlyCoinEffect(0, Vec2(0, 0), Vec2(10, 10), 1, 2, 0.1f);
    CommonEffect::createFireWorkCoinEffect(0, Vec2(0, 0), Vec2(10, 10), 0.5f, 0.25f);
    EXPECT_EQ(overlays().size(), 2u);
    advance(0.7f);
    EXPECT_EQ(overlays().size(), 2u);
    advance(0.1f);  // the fly overlay goes at 1 - 0.25 s
    EXPECT_EQ(overlays().size(), 1u);
    advance(1.1f);  // the firework at 4 * 0.25 + 0.5 plus the delay again
    EXPECT_EQ(overlays().size(), 1u);
    advance(0.2f);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(EffectsTest, FireworkBurstsAfterItsDelayAndHomesIn) {
    // A fixed seed makes the random burst the same on each run, so the check that some chips
    // arrive within the loop cannot vary.
    eng::random().seed(7);
    CommonEffect::createFireWorkCoinEffect(10, Vec2(640, 360), Vec2(80, 640), 0.5f, 0.7f);
    auto* node = static_cast<CommonEffect*>(overlays()[0]->getEffectNode());
    WeakRef<CommonEffect> alive(node);
    ASSERT_EQ(node->getChildrenCount(), 10u);
    // The delay is 0.5 s, so at 0.45 s the chips must still be hidden at the starting point.
    advance(0.45f);
    for (Node* chip : node->getChildren()) {
        EXPECT_FALSE(chip->isVisible());
        EXPECT_EQ(chip->getPosition(), Vec2(640, 360));
    }
    advance(0.1f);  // the first steps
    size_t least = 10;
    for (int f = 0; f < 150; ++f) {
        frame();
        // Stops the test before node is read again, since it is a raw pointer into an overlay that
        // frees itself. The loop ends at 0.55 + 2.5 = 3.05 s, before the end at 3.8 s.
        ASSERT_TRUE(alive);
        // A chip and its velocity must be dropped together; a mismatch would pair the remaining
        // chips with the wrong velocities.
        ASSERT_EQ(node->getChildrenCount(), node->getVelocities().size());
        least = std::min(least, node->getChildrenCount());
        // The speed limit scales with the last argument: 1500 * 0.7 = 1050, with 0.5 allowed for
        // rounding.
        for (const Vec2& v : node->getVelocities()) EXPECT_LE(v.length(), 1500 * 0.7f + 0.5f);
    }
    EXPECT_LT(least, 10u);  // chips reach the target box and leave
    advance(1.3f);          // 4 * 0.7 + 0.5 s, plus the delay again
    EXPECT_FALSE(alive);
}

TEST_F(EffectsTest, SecondNodeUnderAKeyReplacesTheFirstAtOnce) {
    OnOffMessage* registry = OnOffMessage::getIns();
    // Held by a RefPtr so that the node can still be inspected after the registry has let it go.
    RefPtr<Node> first(Node::create());
    first->runAction(DelayTime::create(5));
    registry->onMessage(scene.get(), "status", first.get(), Vec2(10, 20));
    EXPECT_EQ(first->getParent(), scene.get());
    EXPECT_EQ(first->getZOrder(), OnOffMessage::kZOrder);
    EXPECT_EQ(first->getPosition(), Vec2(10, 20));
    Node* second = Node::create();
    registry->onMessage(scene.get(), "status", second, Vec2(30, 40));
    EXPECT_EQ(first->getParent(), nullptr);
    // Being replaced also stops the node's actions: the 5 s delay must not linger on a node that
    // has left the scene.
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(second->getParent(), scene.get());
    registry->offMessages("status");
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(registry->checkMessageAvailable("status"));
    // Taking off a key that is already empty, or one that was not used, must do nothing.
    registry->offMessages("status");
    registry->offMessages("never-used");
}

// The registry holds its own reference to the node. Removing the parent therefore neither frees
// the node nor clears the key; that takes offMessages, after which the node is gone.
TEST_F(EffectsTest, KeyKeepsItsNodeAfterTheParentGoes) {
    OnOffMessage* registry = OnOffMessage::getIns();
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* node = Node::create();
    WeakRef<Node> weak(node);
    registry->onMessage(parent, "kept", node, Vec2());
    parent->removeFromParent();
    advance(0.1f);
    EXPECT_TRUE(weak);
    EXPECT_TRUE(registry->checkMessageAvailable("kept"));
    registry->offMessages("kept");
    advance(0.1f);
    EXPECT_FALSE(weak);
}

TEST_F(EffectsTest, LoadingDotsLightInTurn) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 40));
    OnOffMessage::getIns()->onMessageWithLoading(scene.get(), "dots", node, Vec2(640, 400), Vec2(5, 15), 0);
    ASSERT_EQ(node->getChildrenCount(), 3u);
    const std::vector<Node*> dots = node->getChildren();
    for (int i = 0; i < 3; ++i) {
        // The dots stand 13 apart, beginning past the node's right edge at 100 and shifted by the
        // offset of 5: x = 118, 131 and 144.
        EXPECT_EQ(dots[i]->getPosition(), Vec2(100 + 13.0f * (i + 1) + 5, 15));
        EXPECT_EQ(dots[i]->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(static_cast<Sprite*>(dots[i])->getDisplayName(), "game/text/dot.png");
    }
    struct Row {
        float at;  // seconds since the start
        int opacity[3];
    };
    // The pattern repeats every 1.25 s, so 1.375 s matches the first row and 3.375 s the fourth.
    // The third dot does not follow directly on the second: at 0.625 s it is still dark.
    const Row rows[] = {
        {0.125f, {128, 0, 0}},
        {0.375f, {255, 128, 0}},
        {0.625f, {255, 255, 0}},
        {0.875f, {255, 255, 128}},
        {1.2f, {255, 255, 255}},
        {1.25f + 0.125f, {128, 0, 0}},
        {2.5f + 0.875f, {255, 255, 128}},
    };
    float now = 0;
    for (const Row& r : rows) {
        // Row times count from the start, so only the difference to the previous row is stepped;
        // the rows must stay in ascending order.
        advance(r.at - now);
        now = r.at;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(dots[i]->getOpacity(), r.opacity[i], 12) << "dot " << i << " at " << r.at;
    }
    OnOffMessage::getIns()->offMessages("dots");
}

// This overload takes a node that is already in the scene and registers no key. With 1 as the last
// argument a dot is placed by the width of the one before it plus 4, not at a fixed spacing.
TEST_F(EffectsTest, DotsOnAKeptNodeFollowEachOther) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 40));
    scene->addChild(node);
    OnOffMessage::getIns()->onMessageWithLoading(node, "statusIcon", Vec2(5, 7), 1);
    const std::vector<Node*> dots = node->getChildren();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->getPosition(), Vec2(105, 7));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(dots[i]->getPositionX(),
                  dots[i - 1]->getPositionX() + dots[i - 1]->getContentSize().width + 4);
        EXPECT_EQ(dots[i]->getAnchorPoint(), Vec2(0, 0));
    }
    EXPECT_FALSE(OnOffMessage::getIns()->checkMessageAvailable("statusIcon"));
}

// The tip is sampled at 0.45 s (still), 0.65 s (risen), 1.1 s (fading) and 1.25 s (gone).
TEST_F(EffectsTest, MoneyTipRisesAfterHalfASecondAndIsGoneAt1_2) {
    CommonTip::showMoneyTip(-1500, Vec2(200, 300), 0, 10000);
    std::vector<BonusNum*> numbers = all<BonusNum>();
    ASSERT_EQ(numbers.size(), 1u);
    Node* tip = numbers[0]->getParent();
    EXPECT_EQ(tip->getParent(), scene.get());
    EXPECT_EQ(tip->getZOrder(), 10000);
    EXPECT_EQ(numbers[0]->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(glyphNames(numbers[0]).front(), "lose_-.png");
    advance(0.45f);
    EXPECT_EQ(tip->getPosition(), Vec2(200, 300));
    advance(0.2f);
    EXPECT_GT(tip->getPositionY(), 300);
    advance(0.45f);  // 1.1 s: fading since 1 s
    EXPECT_LT(numbers[0]->getOpacity(), 255);
    // The glyphs are separate sprites, so the fade of the number must reach their displayed
    // opacity, or the digits would stay solid.
    EXPECT_LT(numbers[0]->getChildren()[1]->getDisplayedOpacity(), 255);
    advance(0.15f);
    EXPECT_TRUE(all<BonusNum>().empty());
}

// Unlike the money tip there is no wait first: it has risen by 0.1 s and is gone by 0.75 s.
TEST_F(EffectsTest, StringTipJumpsAtOnce) {
    CommonTip::showStringTip("no", Vec2(200, 300));
    std::vector<Label*> labels = all<Label>();
    ASSERT_EQ(labels.size(), 1u);
    Node* tip = labels[0]->getParent();
    EXPECT_EQ(tip->getZOrder(), CommonTip::kStringTipZOrder);
    advance(0.1f);
    EXPECT_GT(tip->getPositionY(), 300);
    advance(0.65f);
    EXPECT_TRUE(all<Label>().empty());
}

TEST_F(EffectsTest, NoticeBannerSlidesDownStaysAndLeaves) {
    OnOffMessage::getIns()->onNotifyMessage("", "", "Maintenance at 22:00");
    ASSERT_EQ(overlays().size(), 1u);
    Node* banner = overlays()[0]->getEffectNode();
    EXPECT_EQ(banner->getContentSize(), Size(1280, 61));
    // The banner is 61 high and placed by its centre, so 720 + 30.5 is just above the 720 high
    // window, and 720 - 30.5 is flush below its top edge.
    EXPECT_EQ(banner->getPosition(), Vec2(640, 720 + 30.5f));
    EXPECT_EQ(findByDescription(banner, "text=\"Maintenance at 22:00\"").size(), 1u);
    advance(0.55f);
    EXPECT_EQ(banner->getPosition(), Vec2(640, 720 - 30.5f));
    // Brings the clock to 5.95 s; the banner must leave between there and 6.05 s.
    advance(5.4f);
    EXPECT_EQ(overlays().size(), 1u);
    advance(0.1f);
    EXPECT_TRUE(overlays().empty());
}

}  // namespace
