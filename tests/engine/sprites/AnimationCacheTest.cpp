/*
 * Builds an animation from cached frame names, registers it under a name and plays it on a sprite.
 * The three frames are 10-pixel columns of one 30x10 texture, so the x of a sprite's texture
 * rectangle tells which frame it shows. The engine's shared state is reset before and after the
 * test, since the caches are singletons.
 */
#include <gtest/gtest.h>

#include "ImageWriter.h"
#include "SpriteTestSupport.h"
#include "engine/actions/Animate.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace eng;

namespace {

class AnimationCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSpriteEngine();
        std::vector<uint8_t> px = solidPixels(30, 10, 0, 0, 0);
        tex = Texture2D::createWithPixels(30, 10, px.data());
        for (int i = 0; i < 3; ++i) {
            SpriteFrame* f = SpriteFrame::create(tex.get(), Rect(10.f * i, 0, 10, 10));
            SpriteFrameCache::getInstance()->addSpriteFrame(f, "dice/" + std::to_string(i) + ".png");
        }
    }
    void TearDown() override {
        // The fixture's own reference is dropped before the engine is reset.
        tex.reset();
        resetSpriteEngine();
    }
    RefPtr<Texture2D> tex;
};

TEST_F(AnimationCacheTest, NamedAnimationDrivesTheSpriteAndRestores) {
    const testsupport::LogCapture log;
    // One of the four names is not cached. It is skipped with one log line, and the later frames
    // move up, so index 2 is dice/2.png at x = 20.
    Animation* anim = AnimationCache::createWithFrameNames(
        {"dice/0.png", "dice/1.png", "dice/x.png", "dice/2.png"}, 0.04f, 1, true);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getFrames().size(), 3u);
    EXPECT_EQ(log.count("AnimationCache: frame not in the cache, skipped: dice/x.png"), 1u);
    AnimationCache::getInstance()->addAnimation(anim, "taixiu");
    ASSERT_EQ(AnimationCache::getInstance()->animationByName("taixiu"), anim);
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("xoclo"), nullptr);

    RefPtr<Sprite> s(Sprite::createWithSpriteFrameName("dice/0.png"));
    s->setDisplayFrameWithAnimationName("taixiu", 2);
    EXPECT_EQ(s->getTextureRect(), Rect(20, 0, 10, 10));
    s->setDisplayFrameWithAnimationName("taixiu", 7);  // out of range: unchanged
    EXPECT_EQ(s->getTextureRect(), Rect(20, 0, 10, 10));

    // Puts the sprite on a known frame, which is what stop() must bring back.
    s->setDisplayFrame("dice/0.png");
    RefPtr<Animate> play(Animate::create(anim));
    play->startWithTarget(s.get());
    // Progress runs from 0 to 1: halfway through three frames is 0.5 * 3 = 1.5, so index 1 at x =
    // 10 is showing.
    play->update(0.5f);
    EXPECT_EQ(s->getTextureRect(), Rect(10, 0, 10, 10));
    play->update(1.0f);
    play->stop();
    // The last frame played is at x = 20, so x = 0 here shows that the starting frame was
    // restored.
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(s->getDisplayName(), "dice/0.png");
}

}  // namespace
