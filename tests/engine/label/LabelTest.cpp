/*
 * Creates labels, changes them and compares their measured size, line layout, texture pixels and
 * renderer quads with values worked out by hand. The fixture rebuilds the file, font and texture
 * singletons around every test and switches on deterministic metrics, so a width depends on the
 * number of code points and the font size, not on a real font. One test switches those metrics off
 * to measure and rasterise actual glyphs. Drawing goes through a NullRenderer, which records the
 * quads of a frame for inspection.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/label/Font.h"
#include "engine/label/Label.h"
#include "engine/label/LabelAtlas.h"
#include "engine/render/NullRenderer.h"
#include "engine/sprites/TextureCache.h"

using namespace eng;

namespace {

const char* kFont = "fonts/UTMNeoSansIntel.ttf";

class LabelTest : public ::testing::Test {
protected:
    // The singletons are dropped before FileUtils is configured, because the resource root and
    // search paths belong to the new instance and would be lost if it were destroyed afterwards.
    void SetUp() override {
        Label::setDeterministicMetrics(true, 0.5f);
        FileUtils::destroyInstance();
        FontResolver::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setResourceRoot(std::string(TEST_BINARY_DIR) + "/assets/");
        FileUtils::getInstance()->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
    }
    // The tests never release the labels they create, so the pool is drained first, while the
    // texture cache and font resolver still exist. The metrics switch is static and would
    // otherwise carry over into later tests in the same process.
    void TearDown() override {
        AutoreleasePool::current().drain();
        Label::setDeterministicMetrics(false);
        TextureCache::destroyInstance();
        FontResolver::destroyInstance();
        FileUtils::destroyInstance();
    }
};

// Wrapping decides the height: at width 60 "one two" needs 70, so each word takes its own line and
// 3 * 24 = 72; at width 80 it fits and two lines give 48. A nonzero dimension replaces the
// measured one, even for empty text.
TEST_F(LabelTest, ContentSizeFollowsDimensionsAndEveryChange) {
    // size 20, k 0.5: 10 per code point, lines 24 high.
    struct Row {
        const char* text;
        Size dimensions;
        Size content;
        size_t lines;
    } rows[] = {
        {"Hello", {0, 0}, {50, 24}, 1},
        {"Hello\nall of you", {0, 0}, {100, 48}, 2},
        {"one two three", {60, 0}, {60, 72}, 3},
        {"one two three", {80, 0}, {80, 48}, 2},
        {"one two three", {80, 200}, {80, 200}, 2},
        {"", {0, 0}, {0, 0}, 0},
        {"", {80, 0}, {80, 0}, 0},
        {"Đánh bài", {0, 0}, {80, 24}, 1},
    };
    for (const Row& r : rows) {
        Label* l = Label::create(r.text, kFont, 20, r.dimensions);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getContentSize(), r.content) << r.text;
        EXPECT_EQ(l->getLineCount(), r.lines) << r.text;
    }
    Label* l = Label::create("ab", kFont, 20);
    l->setString("abcd");
    EXPECT_EQ(l->getContentSize(), Size(40, 24));
    l->setFontSize(40);
    EXPECT_EQ(l->getContentSize(), Size(80, 48));
    l->setDimensions(Size(40, 0));
    EXPECT_EQ(l->getContentSize(), Size(40, 96));
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(40, 0));
}

TEST_F(LabelTest, InvalidUtf8ShowsReplacementAndNeverBreaks) {
    // The pieces are joined at run time because a hex escape takes every hex digit that follows,
    // and the "e" of "end" would become part of the last byte. The cut-off C3, the lone FF and the
    // cut-off E1 BA give one replacement character each.
    const std::string bad = std::string("ok\xC3") + "\xFF" + "\xE1\xBA" + "end";
    Label* l = Label::create(bad, kFont, 20);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getLineCount(), 1u);
    EXPECT_EQ(l->getLines()[0].text, U"ok\uFFFD\uFFFD\uFFFDend");
    EXPECT_EQ(l->getString(), bad);
    ASSERT_NE(l->getTexture(), nullptr);
    std::string dump;
    l->describe(dump);
    EXPECT_EQ(dump.find('\xFF'), std::string::npos);
}

// The lines are 20 and 40 wide, so right alignment starts them at 80 and 60. The text block is 48
// high in a box of 60, which leaves (60 - 48) / 2 = 6 above the first line.
TEST_F(LabelTest, AlignedLinesInAFixedBox) {
    Label* l =
        Label::create("ab\nabcd", kFont, 20, Size(100, 60), TextHAlignment::RIGHT, TextVAlignment::CENTER);
    std::vector<Vec2> at = l->getLineOrigins();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], Vec2(80, 6));
    EXPECT_EQ(at[1], Vec2(60, 30));
    // The picture has ink in the right-hand part of the first line only.
    Texture2D* tex = l->getTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 100);
    EXPECT_GT(tex->pixelAt(85, 25).a, 0);
    EXPECT_EQ(tex->pixelAt(20, 25).a, 0);
}

TEST_F(LabelTest, NullRendererGetsOneQuadInTheLabelColour) {
    Label* l = Label::create("Hi", kFont, 20);
    l->setColor(Color3B(255, 0, 0));
    l->setOpacity(128);
    NullRenderer r;
    r.beginFrame(Size(100, 100));
    l->draw(r, AffineTransform::translation(10, 20));
    ASSERT_EQ(r.frameQuads().size(), 1u);
    const V2F_C4B_T2F_Quad& q = r.frameQuads()[0].quad;
    EXPECT_EQ(q.bl.pos, Vec2(10, 20));
    EXPECT_EQ(q.tr.pos, Vec2(30, 44));
    EXPECT_EQ(q.tl.color, Color4B(255, 0, 0, 128));
}

TEST_F(LabelTest, TrueTypeFontsComeFromTheAliasTable) {
    Label::setDeterministicMetrics(false);
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {
        {"fonts/UTMNeoSansIntel.ttf", "DejaVuSans.ttf"},
        {"fonts/UTMNeoSansIntelBold.ttf", "DejaVuSans-Bold.ttf"},
        {"fonts/UTMNeoSansIntelItalic.ttf", "DejaVuSans-Oblique.ttf"},
        {"Arial", "DejaVuSans.ttf"},
    };
    for (const Row& r : rows) {
        std::string path = FontResolver::getInstance()->resolve(r.name);
        // Stops the test before the subtraction below can wrap around when the path is shorter
        // than the expected file name.
        ASSERT_GE(path.size(), std::strlen(r.file)) << r.name;
        EXPECT_EQ(path.substr(path.size() - std::strlen(r.file)), r.file) << r.name;
    }
    Label* narrow = Label::create("iiii", kFont, 30);
    Label* wide = Label::create("WWWW", kFont, 30);
    Label* viet = Label::create("Người chơi ĐẠI GIA", "fonts/UTMNeoSansIntelBold.ttf", 30);
    EXPECT_GT(wide->getContentSize().width, narrow->getContentSize().width);
    EXPECT_GE(viet->getContentSize().height, 30.f);
    Texture2D* tex = viet->getTexture();
    ASSERT_NE(tex, nullptr);
    int ink = 0;
    for (int y = 0; y < tex->getPixelsHigh(); ++y)
        for (int x = 0; x < tex->getPixelsWide(); ++x) ink += tex->pixelAt(x, y).a > 128;
    EXPECT_GT(ink, 200);
}

// Each character's cell is its distance from '0': '2' starts at 20 / 40 = 0.5. The '9' yields no
// quad but still takes up its place, so the content stays 40 wide and '3' is drawn at x 30. A zero
// cell width makes create return null.
TEST_F(LabelTest, LabelAtlasDrawsOneCellPerCharacter) {
    // A 40x10 strip of four 10x10 cells for '0'..'3'.
    std::vector<uint8_t> px(40 * 10 * 4, 255);
    Image img;
    ASSERT_TRUE(img.initWithRawData(px.data(), 40, 10));
    TextureCache::getInstance()->addImage(&img, "digits.png");
    LabelAtlas* a = LabelAtlas::create("2093", "digits.png", 10, 10, '0');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(40, 10));
    NullRenderer r;
    r.beginFrame(Size(100, 100));
    a->draw(r, AffineTransform());
    ASSERT_EQ(r.frameQuads().size(), 3u);  // '9' is outside the strip
    EXPECT_FLOAT_EQ(r.frameQuads()[0].quad.tl.u, 0.5f);
    EXPECT_FLOAT_EQ(r.frameQuads()[1].quad.tl.u, 0.f);
    EXPECT_EQ(r.frameQuads()[2].quad.bl.pos, Vec2(30, 0));
    EXPECT_FLOAT_EQ(r.frameQuads()[2].quad.tr.u, 1.f);
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 10, '0'), nullptr);
}

}  // namespace
