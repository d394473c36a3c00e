/*
 * Checks that a texture accepts only images whose sides and byte count agree, and that a render
 * texture collects the draws made between its begin and end while the renderer's frame survives
 * around it. A render texture pass nests inside beginFrame and endFrame, and end() sends later
 * draws back to the frame.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "tests/engine/render/RenderTestUtil.h"

namespace eng::test {
namespace {

TEST(Texture2D, RefusesSizesAndByteCountsThatDoNotMatch) {
    struct Row {
        int w, h;
        size_t bytes;
        bool ok;
    };
    // The byte count must be exactly w * h * 4, so 24 for 2x3. The 0x3 row and the oversized row
    // have matching counts, which leaves only the check on the sides to refuse them.
    const Row rows[] = {
        {2, 3, 24, true},  {0, 3, 0, false},
        {3, -1, 0, false}, {2, 3, 23, false},
        {2, 3, 25, false}, {Texture2D::kMaxSide + 1, 1, size_t(Texture2D::kMaxSide + 1) * 4, false},
    };
    const testsupport::LogCapture quiet;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " " + std::to_string(r.bytes));
        RefPtr<Texture2D> tex = makeTexture({{Color4B(1, 2, 3, 4)}});
        const uint64_t version = tex->getVersion();
        EXPECT_EQ(tex->initWithPixels(r.w, r.h, std::vector<uint8_t>(r.bytes, 7)), r.ok);
        if (r.ok) {
            EXPECT_EQ(tex->getContentSize(), Size(float(r.w), float(r.h)));
            EXPECT_GT(tex->getVersion(), version);
        } else {
            // A refused init keeps the old image.
            EXPECT_EQ(tex->getContentSize(), Size(1, 1));
            EXPECT_TRUE(colorNear(tex->pixelAt(0, 0), Color4B(1, 2, 3, 4), 0));
            EXPECT_EQ(tex->getVersion(), version);
        }
    }
}

TEST(Texture2D, PixelsRunTopRowFirst) {
    RefPtr<Texture2D> tex = makeTexture(
        {{Color4B(1, 0, 0, 255), Color4B(2, 0, 0, 255)}, {Color4B(3, 0, 0, 255), Color4B(4, 0, 0, 255)}});
    EXPECT_EQ(tex->pixelAt(1, 0).r, 2);
    EXPECT_EQ(tex->pixelAt(0, 1).r, 3);
    // Past the end of a row the answer is transparent, not the next row's first pixel, whose alpha
    // is 255.
    EXPECT_EQ(tex->pixelAt(2, 0).a, 0);  // outside
}

TEST(RenderTexture, NullRendererLeavesABlankTexture) {
    Director::getInstance()->purge();
    NullRenderer* null = Director::getInstance()->getNullRenderer();
    RefPtr<RenderTexture> rt(RenderTexture::create(8, 4));
    AutoreleasePool::current().drain();
    null->beginFrame(Size(64, 64));
    rt->begin();  // the director's renderer
    null->drawQuad(nullptr, rectQuad(0, 0, 8, 4, Color4B(255, 0, 0, 255)));
    rt->end();
    null->endFrame();
    ASSERT_EQ(rt->getTexture()->getContentSize(), Size(8, 4));
    for (uint8_t b : rt->getTexture()->getPixels()) EXPECT_EQ(b, 0);
    EXPECT_EQ(null->lastFrame().quads, 1);  // still visited
    Director::getInstance()->purge();
}

TEST_F(GLES2Fixture, RenderTextureBlendsAdditivelyAndKeepsTheFrame) {
    RefPtr<RenderTexture> rt(RenderTexture::create(16, 16));
    // Draining the pool drops the reference create() left there, so rt is the sole owner and frees
    // the object before the fixture's renderer goes.
    AutoreleasePool::current().drain();
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(nullptr, rectQuad(0, 0, 64, 64, Color4B(0, 0, 255, 255)));

    rt->beginWithClear(*renderer, Color4B(0, 0, 0, 0));
    ASSERT_TRUE(rt->isDrawing());
    // Left half twice at half alpha (adds up to opaque), right half once.
    renderer->drawQuad(nullptr, rectQuad(0, 0, 8, 16, Color4B(255, 0, 0, 128)));
    renderer->drawQuad(nullptr, rectQuad(0, 0, 8, 16, Color4B(255, 0, 0, 128)));
    renderer->drawQuad(nullptr, rectQuad(8, 8, 8, 8, Color4B(0, 255, 0, 128)));
    rt->end();

    Texture2D* tex = rt->getTexture();
    // Adding gives alpha 128 + 128 = 256, held at 255; ordinary alpha blending would stop near
    // 192. The single green quad reads back as 255 with alpha 128, so its colour is not left
    // scaled by its alpha.
    EXPECT_TRUE(colorNear(tex->pixelAt(2, 8), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(tex->pixelAt(12, 2), Color4B(0, 255, 0, 128)));  // top row first
    EXPECT_TRUE(colorNear(tex->pixelAt(12, 12), Color4B(0, 0, 0, 0)));

    // The 16x16 texture is stretched to 32x32, so frame pixel (8, 16) shows its red left half,
    // while (48, 48) lies outside the quad.
    renderer->drawQuad(tex, rectQuad(0, 0, 32, 32));
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->pixelAt(8, 16), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(renderer->pixelAt(48, 48), Color4B(0, 0, 255, 255)));  // frame kept

    // begin() without clear keeps what the texture holds.
    renderer->beginFrame(Size(64, 64));
    rt->begin(*renderer);
    // Fills the lower right quarter, which the first pass left empty. pixelAt counts rows from the
    // top, so (12, 12) falls in it.
    renderer->drawQuad(nullptr, rectQuad(8, 0, 8, 8, Color4B(0, 0, 255, 255)));
    rt->end();
    renderer->endFrame();
    EXPECT_TRUE(colorNear(tex->pixelAt(2, 8), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(tex->pixelAt(12, 12), Color4B(0, 0, 255, 255)));
}

}  // namespace
}  // namespace eng::test
