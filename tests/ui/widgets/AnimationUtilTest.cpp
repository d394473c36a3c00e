/*
 * Checks the helpers that build avatar and decoration sprites, draw a stroke around a sprite and
 * look up a layer in the running scene. The set-up writes two small property lists into a
 * temporary directory, puts it on the search path and registers frame names on one plain texture,
 * so the sprite tests depend on this data and not on shipped art. The helper is a singleton that
 * reads its lists from the search path, so it is dropped before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/network/SocketListener.h"
#include "engine/actions/Animation.h"
#include "engine/base/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/AnimationUtil.h"
#include "ui/SceneCommon.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// The mirrored decoration test expects this offset with its x turned round, as (-30, -12).
const char* const kOffsetLoc = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>lamp</key><string>{30,-12}</string>
</dict></plist>)";

// The order of the parts matters, as the light is looked up as the second child. The plain number
// beside the array checks that both kinds of entry load from one list.
const char* const kPartOffsets = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>lamp</key><array>
    <dict><key>frame</key><string>lamp_base</string><key>offset</key><string>{0,0}</string></dict>
    <dict><key>frame</key><string>lamp_light</string><key>offset</key><string>{5,40}</string></dict>
  </array>
  <key>count</key><integer>7</integer>
</dict></plist>)";

class AnimationUtilTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The search paths belong to a singleton, so the old list is kept for the teardown to put
        // back.
        m_paths = FileUtils::getInstance()->getSearchPaths();
        // Written as the resource set ships property lists: scrambled with its password.
        for (auto file : {std::make_pair("Object_OffsetLoc.plist", kOffsetLoc),
                          std::make_pair("ObjectAnimationPartOffsetInfo.plist", kPartOffsets)}) {
            std::string bytes = file.second;
            // Run on plain text, this call gives the scrambled form, which relies on the transform
            // being its own inverse.
            FileUtils::getInstance()->unscramble(bytes);
            dir.write(file.first, bytes);
        }
        FileUtils::getInstance()->addSearchPath(dir.path());
        // Dropped only after the path is in place, so that the next getInstance builds a helper
        // that finds these lists.
        AnimationUtil::destroyInstance();
        std::vector<uint8_t> px(40 * 20 * 4, 255);
        tex = Texture2D::createWithPixels(40, 20, px.data());
        // The number of names per letter is what the direction test counts: three for F, two for W
        // and one for K. N is left out on purpose, to give an empty set.
        for (const char* name : {"hero_F_01", "hero_F_02", "hero_F_03", "hero_W_01", "hero_W_02", "hero_K_01",
                                 "lamp_base", "lamp_light"})
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create(tex.get(), Rect(0, 0, 40, 20)), name);
    }
    void TearDown() override {
        // Otherwise a later test could get a helper still holding this fixture's lists.
        AnimationUtil::destroyInstance();
        FileUtils::getInstance()->setSearchPaths(m_paths);
        tex.reset();
        ToolkitTest::TearDown();
    }
    testsupport::TempDir dir;
    RefPtr<Texture2D> tex;

private:
    std::vector<std::string> m_paths;
};

TEST_F(AnimationUtilTest, DictionariesAndFrameSetsByDirection) {
    testsupport::LogCapture quiet;  // frame names of a set this one does not hold
    AnimationUtil* util = AnimationUtil::getInstance();
    ASSERT_NE(util->getObjectOffsetLocDic().count("lamp"), 0u);
    EXPECT_EQ(util->getObjectOffsetLocDic().at("lamp").text, "{30,-12}");
    EXPECT_EQ(util->getAnimationOffsetDic().at("lamp").array.size(), 2u);
    EXPECT_EQ(util->getAnimationOffsetDic().at("count").text, "7");

    struct Row {
        const char* direction;
        const char* first;
        size_t frames;
        bool flipped;
    };
    // Left and down share the W frames and differ only in the flip. Up and right ask for the N
    // frames, which are not registered, yet right must still be flipped.
    const Row rows[] = {{"stand", "hero_F_01", 3, false}, {"left", "hero_W_01", 2, false},
                        {"down", "hero_W_01", 2, true},   {"hit", "hero_K_01", 1, false},
                        {"up", "hero_N_01", 0, false},    {"right", "hero_N_01", 0, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.direction);
        Sprite* sprite = util->createAvatarSprite("hero", r.direction);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->isFlipX(), r.flipped);
        // The sprite carries its animation as its user object. The cast is unchecked, so it holds
        // only while nothing else is stored there.
        auto* animation = static_cast<Animation*>(sprite->getUserObject());
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), r.frames);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), AnimationUtil::kObjectFrameDelay);
        // An animation without frames is still attached, but it is not run.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), r.frames ? 1u : 0u);
    }
}

TEST_F(AnimationUtilTest, DecorationAssemblesItsPartsAndMirrors) {
    // Mirroring negates x and keeps y, both for the whole sprite and for its parts: 30 becomes
    // -30, and the light's 5 becomes -5.
    Sprite* lamp = AnimationUtil::getInstance()->createDecoSprite("lamp", true, false);
    EXPECT_EQ(lamp->getPosition(), Vec2(-30, -12));
    ASSERT_EQ(lamp->getChildrenCount(), 2u);
    auto* light = static_cast<Sprite*>(lamp->getChildren()[1]);
    EXPECT_EQ(light->getPosition(), Vec2(-5, 40));
    EXPECT_TRUE(light->isFlipX());
    // An unknown name gives an empty sprite at the origin, not null, so callers can use the result
    // without a check.
    Sprite* unknown = AnimationUtil::getInstance()->createDecoSprite("nothing", false, false);
    EXPECT_EQ(unknown->getChildrenCount(), 0u);
    EXPECT_EQ(unknown->getPosition(), Vec2(0, 0));
}

TEST_F(AnimationUtilTest, StrokeIsLargerByTwiceItsSizeAndLeavesTheSpriteAlone) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("lamp_base");
    // Position and opacity get values that differ from the defaults, so a helper that changes them
    // for drawing and resets them instead of restoring them would be caught.
    sprite->setPosition(7, 9);
    sprite->setOpacity(200);
    RefPtr<RenderTexture> stroke(
        AnimationUtil::getInstance()->createStroke(sprite, 3, Color3B(255, 0, 0), 120));
    ASSERT_NE(stroke.get(), nullptr);
    // The stroke of 3 is added on both sides: 40 + 2 * 3 = 46 and 20 + 2 * 3 = 26.
    EXPECT_EQ(stroke->getTexture()->getContentSize(), Size(46, 26));
    EXPECT_EQ(sprite->getPosition(), Vec2(7, 9));
    EXPECT_EQ(sprite->getOpacity(), 200);
    EXPECT_EQ(sprite->getColor(), Color3B(255, 255, 255));
}

TEST_F(AnimationUtilTest, LayerInRunningSceneOnlyFromASceneCommon) {
    SocketListener dispatcher;
    // The fixture's own scene is still running here, so the lookup has no GUI layer to search and
    // must answer null.
    EXPECT_EQ(dispatcher.getLayerInRunningScene(77), nullptr);
    RefPtr<SceneCommon> common = SceneCommon::create();
    Node* view = Node::create();
    common->getGuiLayer()->addChild(view, 0, 77);
    director()->replaceScene(common.get());
    // The new scene has to be running before the lookup, so frames are stepped after the
    // replacement.
    frame();
    frame();
    EXPECT_EQ(dispatcher.getLayerInRunningScene(77), view);
    EXPECT_EQ(dispatcher.getLayerInRunningScene(78), nullptr);
}

}  // namespace
