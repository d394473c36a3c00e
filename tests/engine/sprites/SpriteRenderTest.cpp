#include <gtest/gtest.h>

#include <memory>

#include "SpriteTestSupport.h"
#include "engine/label/Label.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

// A 4x2 picture: top row red red green green, bottom row blue blue white white.
Color4B pictureAt(int x, int y) {
    if (y == 0) return x < 2 ? kRed : kGreen;
    return x < 2 ? kBlue : kWhite;
}

void put(std::vector<uint8_t>& px, int w, int x, int y, Color4B c) {
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Draws the sprite scaled 10x at the centre of a 64x64 frame and reads the four quadrants.
void expectQuadrants(GLES2Renderer& gl, Sprite* s) {
    s->setPosition(32, 32);
    s->setScale(10);
    gl.beginFrame(Size(64, 64));
    s->visit(gl, AffineTransform());
    gl.endFrame();
    // Picture rows run top to bottom; the frame's y runs up.
    EXPECT_EQ(gl.pixelAt(32 - 15, 32 + 5), kRed);
    EXPECT_EQ(gl.pixelAt(32 + 15, 32 + 5), kGreen);
    EXPECT_EQ(gl.pixelAt(32 - 15, 32 - 5), kBlue);
    EXPECT_EQ(gl.pixelAt(32 + 15, 32 - 5), kWhite);
}

TEST(SpriteRender, RotatedFrameShowsUprightLikeAPlainOne) {
    std::unique_ptr<GLES2Renderer> gl = GLES2Renderer::create(64, 64);
    if (!gl) GTEST_SKIP() << "no EGL/GLES2 here";
    // Plain: the picture at (1, 1) of an 8x8 texture.
    std::vector<uint8_t> plain(8 * 8 * 4, 0), turned(8 * 8 * 4, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            put(plain, 8, 1 + x, 1 + y, pictureAt(x, y));
            // Rotated: stored turned 90 degrees clockwise at (3, 2), a region 2 wide and 4 high.
            put(turned, 8, 3 + (2 - 1 - y), 2 + x, pictureAt(x, y));
        }
    RefPtr<Texture2D> plainTex(Texture2D::createWithPixels(8, 8, plain.data()));
    RefPtr<Texture2D> turnedTex(Texture2D::createWithPixels(8, 8, turned.data()));
    plainTex->setAliasTexParameters();
    turnedTex->setAliasTexParameters();
    RefPtr<Sprite> a(Sprite::createWithTexture(plainTex.get(), Rect(1, 1, 4, 2)));
    RefPtr<Sprite> b(Sprite::createWithSpriteFrame(
        SpriteFrame::create(turnedTex.get(), Rect(3, 2, 4, 2), true, Vec2(), Size(4, 2))));
    expectQuadrants(*gl, a.get());
    expectQuadrants(*gl, b.get());

    // Mirrored: left and right change places.
    b->setFlipX(true);
    gl->beginFrame(Size(64, 64));
    b->visit(*gl, AffineTransform());
    gl->endFrame();
    EXPECT_EQ(gl->pixelAt(32 - 15, 32 + 5), kGreen);
    EXPECT_EQ(gl->pixelAt(32 + 15, 32 - 5), kBlue);
    AutoreleasePool::current().drain();
}

TEST(SpriteRender, LabelTextIsRasterisedWhenARealRendererDrawsIt) {
    std::unique_ptr<GLES2Renderer> gl = GLES2Renderer::create(64, 64);
    if (!gl) GTEST_SKIP() << "no EGL/GLES2 here";
    Label::setDeterministicMetrics(true, 1.0f);
    RefPtr<Label> l(Label::create("II", "fonts/UTMNeoSansIntel.ttf", 20));
    l->setColor(Color3B(0, 255, 0));
    l->setPosition(32, 32);
    gl->beginFrame(Size(64, 64));
    l->visit(*gl, AffineTransform());
    gl->endFrame();
    Label::setDeterministicMetrics(false);
    // Box glyphs of the test font: the middle of the first box is lit, the gap between boxes is not.
    EXPECT_EQ(gl->pixelAt(22 + 10, 32), Color4B(0, 0, 0, 255));
    EXPECT_EQ(gl->pixelAt(22 + 5, 30), Color4B(0, 255, 0, 255));
    AutoreleasePool::current().drain();
}

}  // namespace
