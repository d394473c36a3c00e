/*
 * Renders small frames through GLES2Renderer and compares the pixels read back, along with
 * draw-call, upload and GL error counts, with expected values. A frame runs from beginFrame
 * through quads, lines and clips to endFrame, and pixels and statistics are read only after that.
 * The fixture supplies a shared 64x64 renderer, while tests that need another frame size or a
 * second context create their own. The later tests follow texture pixels through upload, release,
 * context loss and use by two renderers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/render/GLES2Renderer.h"
#include "engine/sprites/Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tests/engine/render/RenderTestUtil.h"

namespace eng::test {
namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kClear(0, 0, 0, 0);

// Uses four different corners so that a vertical or horizontal flip, in drawing or in saving,
// shows up as a wrong colour.
TEST_F(GLES2Fixture, TextureRowsAndSavedPngAreUpright) {
    // Quadrants of a 2x2 texture, top row first.
    RefPtr<Texture2D> tex = makeTexture({{kRed, kGreen}, {kBlue, kWhite}});
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();

    // pixelAt counts y from the bottom, like design units.
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 54), kRed));
    EXPECT_TRUE(colorNear(renderer->pixelAt(54, 54), kGreen));
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 10), kBlue));
    EXPECT_TRUE(colorNear(renderer->pixelAt(54, 10), kWhite));

    const testsupport::TempDir dir;
    const std::string path = dir.file("gles2_upright.png");
    ASSERT_TRUE(renderer->saveFrame(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RefPtr<Image> img(new Image());
    // The RefPtr keeps its own reference, so the one that came with new is given up here and the
    // image is freed with the RefPtr.
    img->release();
    ASSERT_TRUE(img->initWithImageData(bytes.data(), bytes.size(), Image::Format::PNG));
    ASSERT_EQ(img->getWidth(), 64);
    ASSERT_EQ(img->getHeight(), 64);
    // Image rows run from the top, unlike pixelAt, so row 2, column 2 is near the top left: (2 *
    // 64 + 2) * 4 = byte 520. Staying two pixels inside the corner avoids the very edge.
    const uint8_t* topLeft = &img->getData()[(2 * 64 + 2) * 4];
    EXPECT_TRUE(colorNear(Color4B(topLeft[0], topLeft[1], topLeft[2], topLeft[3]), kRed));
    const uint8_t* bottomRight = &img->getData()[(61 * 64 + 61) * 4];
    EXPECT_TRUE(colorNear(Color4B(bottomRight[0], bottomRight[1], bottomRight[2], bottomRight[3]), kWhite));
}

// A frame is completed first, so the missing directory is what makes the save fail, and the
// failure must come back as false.
TEST_F(GLES2Fixture, SaveFrameToUnwritablePathFails) {
    renderer->beginFrame(Size(64, 64));
    renderer->endFrame();
    const testsupport::LogCapture quiet;
    EXPECT_FALSE(renderer->saveFrame("/nonexistent-dir/frame.png"));
}

// One quad over a cleared frame. When textured is false the quad is drawn without a texture and
// texel has no effect on the result.
struct BlendCase {
    const char* name;
    Color4B clear;
    bool textured;
    Color4B texel;
    Color4B vertex;
    Color4B expected;  // straight alpha, as saved
};

// Colours must come back undimmed even over a transparent background. For half red over nothing, a
// plain source-alpha blend would leave red at 128 and alpha at 128 * 128 / 255 = 64, but the
// expected result is full red with alpha 128. Texel and vertex colours multiply, so a green of 255
// under opacity 128 over black gives 128.
TEST_F(GLES2Fixture, BlendingGivesStraightAlphaResults) {
    const BlendCase cases[] = {
        {"half white over black", kBlack, false, {}, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"half red over transparent", kClear, false, {}, {255, 0, 0, 128}, {255, 0, 0, 128}},
        {"invisible over blue", kBlue, false, {}, {255, 0, 0, 0}, kBlue},
        {"quarter texel over transparent", kClear, true, {255, 255, 255, 64}, kWhite, {255, 255, 255, 64}},
        {"texel tinted by colour", kBlack, true, kWhite, {255, 0, 0, 255}, kRed},
        {"texel faded by opacity", kBlack, true, {0, 255, 0, 255}, {255, 255, 255, 128}, {0, 128, 0, 255}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture2D> tex = makeTexture({{c.texel}});
        renderer->setClearColor(c.clear);
        renderer->beginFrame(Size(64, 64));
        renderer->drawQuad(c.textured ? tex.get() : nullptr, rectQuad(0, 0, 64, 64, c.vertex));
        renderer->endFrame();
        EXPECT_TRUE(colorNear(renderer->pixelAt(32, 32), c.expected));
    }
}

// A draw call covers a run of neighbouring quads with the same texture. Drawing order must be
// kept, so a, b, a needs three calls although only two textures are involved. Having no texture
// counts as a state of its own, which gives a, none, none, b, b three calls as well.
TEST_F(GLES2Fixture, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    RefPtr<Texture2D> a = makeTexture({{kRed}});
    RefPtr<Texture2D> b = makeTexture({{kGreen}});
    struct Row {
        std::vector<const Texture2D*> quads;
        int drawCalls;
    };
    const Row rows[] = {
        {{a.get(), a.get(), a.get()}, 1},
        {{a.get(), b.get(), a.get()}, 3},
        {{nullptr, nullptr}, 1},
        {{a.get(), nullptr, nullptr, b.get(), b.get()}, 3},
    };
    for (const Row& row : rows) {
        renderer->beginFrame(Size(64, 64));
        for (const Texture2D* t : row.quads) renderer->drawQuad(t, rectQuad(0, 0, 8, 8));
        renderer->endFrame();
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, row.drawCalls);
        EXPECT_EQ(renderer->lastFrameStats().quads, int(row.quads.size()));
    }
    // Uploaded once, reused by later frames.
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(a.get(), rectQuad(0, 0, 8, 8));
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrameStats().textureUploads, 0);
}

TEST_F(GLES2Fixture, ChangedPixelsAreUploadedAgain) {
    RefPtr<Texture2D> tex = makeTexture({{kRed}});
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 32, 64));
    // Same texture, new pixels, within one frame: the first quad keeps the old ones.
    const uint8_t green[4] = {0, 255, 0, 255};
    // The first quad has been submitted but the frame is not finished. It must be drawn with the
    // old pixels before they are replaced on the GPU, otherwise both halves would come out green.
    tex->initWithPixels(1, 1, green);
    renderer->drawQuad(tex.get(), rectQuad(32, 0, 32, 64));
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 32), kRed));
    EXPECT_TRUE(colorNear(renderer->pixelAt(50, 32), kGreen));
}

// The quads all lack a texture, so only batch capacity can split them. Two calls for 5000 quads
// mean that one batch holds fewer than 5000 but at least 2500.
TEST_F(GLES2Fixture, ManyQuadsSpanSeveralBatches) {
    renderer->beginFrame(Size(64, 64));
    for (int i = 0; i < 5000; ++i) renderer->drawQuad(nullptr, rectQuad(float(i % 64), 0, 1, 64, kRed));
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 2);
    EXPECT_TRUE(colorNear(renderer->pixelAt(63, 5), kRed));
}

// The larger of the two ratios, 64 / 32 = 2 and 32 / 32 = 1, is used, so the frame is filled and
// design y 8 to 24 stays visible. The red quad at design (0, 8) lands on frame x 0 to 32, y 0 to
// 16, and the green one on x 32 to 64, y 16 to 32.
TEST_F(GLES2Fixture, DesignAreaMapsNoBorderOntoTheFrame) {
    auto wide = GLES2Renderer::create(64, 32);
    ASSERT_TRUE(wide);
    // Design 32x32 on a 64x32 frame: scale 2, the design's middle half in y is visible.
    wide->beginFrame(Size(32, 32));
    wide->drawQuad(nullptr, rectQuad(0, 8, 16, 8, kRed));
    wide->drawQuad(nullptr, rectQuad(16, 16, 16, 8, kGreen));
    wide->endFrame();
    EXPECT_TRUE(colorNear(wide->pixelAt(10, 8), kRed));
    EXPECT_TRUE(colorNear(wide->pixelAt(40, 8), kBlack));
    EXPECT_TRUE(colorNear(wide->pixelAt(40, 24), kGreen));
    EXPECT_EQ(wide->glErrorCount(), 0);
}

// Positions are scaled by two but widths are not. The green line sits at frame x 8 * 2 = 16 and is
// 4 pixels wide, covering 14 to 18, so pixel 17 is green and 19 is not. With its width in design
// units it would reach 20 and colour pixel 19.
TEST_F(GLES2Fixture, LinesHaveTheirWidthInFramePixels) {
    renderer->beginFrame(Size(32, 32));  // two frame pixels per design unit
    renderer->drawLine(Vec2(0, 16), Vec2(32, 16), kRed, 2);
    renderer->drawLine(Vec2(8, 0), Vec2(8, 32), kGreen, 4);
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->pixelAt(40, 32), kRed));
    EXPECT_TRUE(colorNear(renderer->pixelAt(40, 34), kBlack));
    EXPECT_TRUE(colorNear(renderer->pixelAt(17, 50), kGreen));
    EXPECT_TRUE(colorNear(renderer->pixelAt(19, 50), kBlack));
}

// Expected colours at three sample points: inside the stencil rectangle over its left and right
// halves, and outside the rectangle.
struct ClipCase {
    const char* name;
    float threshold;
    bool inverted;
    Color4B leftInside, rightInside, outside;
};

// At threshold 1 the stencil's alpha is ignored and the transparent half clips like the opaque
// one. At 0.05 only pixels with enough alpha form the shape. Inversion swaps inside and outside
// after that, so the transparent half then counts as outside and shows green.
TEST_F(GLES2Fixture, ClipFollowsStencilAlphaThresholdAndInversion) {
    // Stencil over (16, 16)-(48, 48): transparent left half, opaque right half.
    RefPtr<Texture2D> stencil = makeTexture({{kClear, kWhite}});
    const ClipCase cases[] = {
        {"threshold 1 clips to the rectangle", 1, false, kGreen, kGreen, kBlack},
        {"threshold 0.05 drops transparent pixels", 0.05f, false, kBlack, kGreen, kBlack},
        {"inverted keeps the outside", 0.05f, true, kGreen, kBlack, kGreen},
        {"inverted rectangle", 1, true, kBlack, kBlack, kGreen},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(Size(64, 64));
        // The callback's quads shape the clip and leave no colour behind: in the inverted cases
        // the opaque white half reads black afterwards.
        renderer->pushClip([&] { renderer->drawQuad(stencil.get(), rectQuad(16, 16, 32, 32)); }, c.threshold,
                           c.inverted);
        renderer->drawQuad(nullptr, rectQuad(0, 0, 64, 64, kGreen));
        renderer->popClip();
        renderer->endFrame();
        EXPECT_TRUE(colorNear(renderer->pixelAt(20, 32), c.leftInside));
        EXPECT_TRUE(colorNear(renderer->pixelAt(44, 32), c.rightInside));
        EXPECT_TRUE(colorNear(renderer->pixelAt(5, 5), c.outside));
    }
}

// The outer clip covers x 0 to 40 and the inner one x 24 to 64, so they overlap from 24 to 40.
// Samples at x 10, 30 and 50 lie in the outer clip only, in both, and in the inner one only.
TEST_F(GLES2Fixture, NestedClipsIntersectAndPopRestoresTheOuter) {
    renderer->beginFrame(Size(64, 64));
    renderer->pushClip([&] { renderer->drawQuad(nullptr, rectQuad(0, 0, 40, 64)); }, 1, false);
    renderer->pushClip([&] { renderer->drawQuad(nullptr, rectQuad(24, 0, 40, 64)); }, 1, false);
    renderer->drawQuad(nullptr, rectQuad(0, 32, 64, 32, kGreen));
    renderer->popClip();
    // Drawn with only the outer clip left. If the pop had removed all clipping, red would also
    // reach x 50; if it had left the inner clip active, x 10 would stay black.
    renderer->drawQuad(nullptr, rectQuad(0, 0, 64, 32, kRed));
    renderer->popClip();
    renderer->drawQuad(nullptr, rectQuad(60, 0, 4, 64, kBlue));
    renderer->endFrame();
    // Upper half: green only where both clips overlap.
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 48), kBlack));
    EXPECT_TRUE(colorNear(renderer->pixelAt(30, 48), kGreen));
    EXPECT_TRUE(colorNear(renderer->pixelAt(50, 48), kBlack));
    // Lower half: red inside the outer clip only.
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 16), kRed));
    EXPECT_TRUE(colorNear(renderer->pixelAt(50, 16), kBlack));
    // After both pops nothing clips.
    EXPECT_TRUE(colorNear(renderer->pixelAt(62, 48), kBlue));
}

// Pushes past the limit still have to be counted, so that each one is matched by its own pop.
// Every clip here covers the whole frame, so red can be missing only because the nesting is too
// deep, not because of a clip's shape.
TEST_F(GLES2Fixture, ClipsDeeperThanTheStencilDrawNothingAndStayBalanced) {
    const testsupport::LogCapture quiet;
    renderer->beginFrame(Size(64, 64));
    for (int i = 0; i < 10; ++i)
        renderer->pushClip([&] { renderer->drawQuad(nullptr, rectQuad(0, 0, 64, 64)); }, 1, false);
    renderer->drawQuad(nullptr, rectQuad(0, 0, 64, 64, kRed));
    // Brings the depth from 10 back to 8, where drawing works again. The black pixel at x 40 later
    // shows that the red quad was really skipped and not just covered by green.
    for (int i = 0; i < 2; ++i) renderer->popClip();
    renderer->drawQuad(nullptr, rectQuad(0, 0, 32, 64, kGreen));  // depth 8: still clipped by full rects
    for (int i = 0; i < 8; ++i) renderer->popClip();
    renderer->popClip();  // one too many: ignored
    // Must appear: neither the deep nesting nor the extra pop may leave a clip behind.
    renderer->drawQuad(nullptr, rectQuad(48, 0, 16, 64, kBlue));
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 10), kGreen));
    EXPECT_TRUE(colorNear(renderer->pixelAt(40, 10), kBlack));
    EXPECT_TRUE(colorNear(renderer->pixelAt(56, 10), kBlue));
}

// Reloading loses the GPU copies, so the next draw has to upload again from pixels the texture
// still holds in memory. The caller does nothing to the texture itself.
TEST_F(GLES2Fixture, ContextReloadUploadsTexturesAgainFromKeptPixels) {
    RefPtr<Texture2D> tex = makeTexture({{kGreen}});
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();
    ASSERT_TRUE(renderer->reloadContext());
    renderer->beginFrame(Size(64, 64));
    // Covers only the left half, so the black right half shows that the picture comes from the new
    // frame and not from the full green one before the reload.
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 32, 64));
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrameStats().textureUploads, 1);
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 10), kGreen));
    EXPECT_TRUE(colorNear(renderer->pixelAt(50, 10), kBlack));
}

// A texture with a source does not need to hold its pixels in memory, because it can ask for them
// again. The counter shows when that happens: not at init, once at the first draw, and once more
// after the context is lost.
TEST_F(GLES2Fixture, SourcedPixelsAreLetGoAfterUploadAndFetchedAgainOnReload) {
    int fetches = 0;
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();
    // The lambda keeps a reference to the counter, which is declared before the texture and
    // therefore outlives it.
    ASSERT_TRUE(tex->initWithSource(1, 1, [&fetches](int w, int h) {
        ++fetches;
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
        px[2] = 255, px[3] = 128;  // half-transparent blue: premultiplied on the way up
        return px;
    }));
    EXPECT_EQ(fetches, 0);
    renderer->setClearColor(kBlack);
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(tex->pixelsHeld());
    // Blue 255 at alpha 128 over opaque black gives 255 * 128 / 255 = 128, and the result stays
    // opaque.
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 10), Color4B(0, 0, 128, 255)));

    // Drawing again uses the GPU copy; a lost context fetches once more.
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();
    EXPECT_EQ(fetches, 1);
    ASSERT_TRUE(renderer->reloadContext());
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(tex.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();
    EXPECT_EQ(fetches, 2);
    EXPECT_TRUE(colorNear(renderer->pixelAt(10, 10), Color4B(0, 0, 128, 255)));
}

// A zero side or a missing source is refused at once. A source that returns the wrong amount of
// data cannot be noticed until it is called, so init succeeds and the fault is absorbed later.
TEST(Texture2DSource, ASourceThatBreaksItsWordGivesATransparentPictureOfTheKnownSize) {
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();
    EXPECT_FALSE(tex->initWithSource(0, 4, [](int, int) { return std::vector<uint8_t>(); }));
    EXPECT_FALSE(tex->initWithSource(2, 2, nullptr));
    // Three bytes come back where 2 * 2 * 4 = 16 are needed. They are not used in part: the
    // texture keeps its size and reads as fully transparent.
    ASSERT_TRUE(tex->initWithSource(2, 2, [](int, int) { return std::vector<uint8_t>(3, 255); }));
    EXPECT_EQ(tex->getPixels().size(), 16u);
    EXPECT_EQ(tex->pixelAt(1, 1), kClear);
    // Pixels given outright are kept and no longer sourced.
    ASSERT_TRUE(tex->initWithPixels(1, 1, std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(tex->pixelsRestorable());
    // With no source to restore them, these pixels are the only copy, so takePixels hands out
    // nothing and the texture can still be read afterwards.
    EXPECT_TRUE(tex->takePixels().empty());
    EXPECT_EQ(tex->pixelAt(0, 0), Color4B(1, 2, 3, 4));
}

// One texture is drawn by two renderers, each with its own context, and must work in both, whether
// the other one is still alive or already gone.
TEST_F(GLES2Fixture, TexturesOutliveRenderersAndMoveBetweenThem) {
    RefPtr<Texture2D> kept = makeTexture({{kRed}});
    {
        // Destroyed at the end of this block, while kept lives on after having been drawn in that
        // context.
        auto other = GLES2Renderer::create(16, 16);
        ASSERT_TRUE(other);
        RefPtr<Texture2D> shortLived = makeTexture({{kBlue}});
        other->beginFrame(Size(16, 16));
        other->drawQuad(kept.get(), rectQuad(0, 0, 8, 16));
        other->drawQuad(shortLived.get(), rectQuad(8, 0, 8, 16));
        other->endFrame();
        EXPECT_TRUE(colorNear(other->pixelAt(12, 8), kBlue));

        // Mid-frame here, free a texture of the other context: its GL name goes in that context
        // and this frame goes on undisturbed.
        renderer->beginFrame(Size(64, 64));
        renderer->drawQuad(kept.get(), rectQuad(0, 0, 32, 64));
        // GL texture names are numbers private to a context. Deleting this one in the context that
        // is current now could hit an unrelated texture with the same number, such as the one just
        // drawn.
        shortLived.reset();
        renderer->drawQuad(nullptr, rectQuad(32, 0, 32, 64, kGreen));
        renderer->endFrame();
        EXPECT_TRUE(colorNear(renderer->pixelAt(10, 32), kRed));
        EXPECT_TRUE(colorNear(renderer->pixelAt(50, 32), kGreen));
        // The other renderer's finished frame must still be readable after this one has drawn a
        // whole frame in between.
        EXPECT_TRUE(colorNear(other->pixelAt(4, 8), kRed));
        EXPECT_EQ(other->glErrorCount(), 0);
    }
    // The other context is gone; the texture still draws here.
    renderer->beginFrame(Size(64, 64));
    renderer->drawQuad(kept.get(), rectQuad(0, 0, 64, 64));
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->pixelAt(32, 32), kRed));
}

// Zero, negative and oversized dimensions each make create return an empty result, so callers have
// to test it before use.
TEST(GLES2RendererCreate, RefusesImpossibleFrameSizes) {
    const testsupport::LogCapture quiet;
    EXPECT_FALSE(GLES2Renderer::create(0, 64));
    EXPECT_FALSE(GLES2Renderer::create(64, -1));
    EXPECT_FALSE(GLES2Renderer::create(100000, 64));
}

}  // namespace
}  // namespace eng::test
