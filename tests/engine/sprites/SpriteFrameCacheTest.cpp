#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ImageWriter.h"
#include "SpriteTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/sprites/ProtectedTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

using namespace eng;

namespace {

const std::string kPassword = "12345678";
const uint32_t kKey[4] = {0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};

// A 64x64 sheet: a 20x30 frame, a rotated 10x6 one (stored 6 wide, 10 high) and a trimmed one.
std::string sheetXml(const std::string& textureFile) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>util/card/baiup2.png</key><dict>
  <key>frame</key><string>{{0,0},{20,30}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{20,30}</string></dict>
<key>btn/rot.png</key><dict>
  <key>frame</key><string>{{32,0},{10,6}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><true/><key>sourceSize</key><string>{10,6}</string></dict>
<key>btn/trim.png</key><dict>
  <key>frame</key><string>{{0,40},{8,8}}</string><key>offset</key><string>{-1,1}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{16,12}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>)" +
           textureFile + R"(</string><key>size</key><string>{64,64}</string></dict></dict></plist>)";
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSpriteEngine();
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(dir.path());
        files->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
        files->setResourcePassword(kPassword);
        png = encodePng(64, 64, solidPixels(64, 64, 10, 20, 30));
    }
    void TearDown() override { resetSpriteEngine(); }

    void writeSheet(const std::string& name, const std::string& textureFile) {
        dir.write("quorbelimg/" + name + ".plist", scrambled(sheetXml(textureFile), kPassword));
    }

    testsupport::TempDir dir;
    std::vector<uint8_t> png;
};

TEST_F(SpriteFrameCacheTest, LoadsScrambledSheetByBareNameWithFolderedFrameNames) {
    writeSheet("quorbellogin", "quorbellogin.png");
    dir.write("quorbelimg/quorbellogin.png", png);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("quorbellogin"));
    SpriteFrame* back = cache->spriteFrameByName("util/card/baiup2.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getRect(), Rect(0, 0, 20, 30));
    EXPECT_EQ(back->getTexture()->getPixelsWide(), 64);
    EXPECT_FALSE(back->isPlaceholder());
    EXPECT_EQ(cache->spriteFrameByName("baiup2.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("util/card/none.png"), nullptr);

    // Loading again changes nothing.
    size_t count = cache->getFrameCount();
    EXPECT_TRUE(cache->addSpriteFramesWithFile("quorbellogin"));
    EXPECT_EQ(cache->getFrameCount(), count);
    EXPECT_EQ(cache->spriteFrameByName("util/card/baiup2.png"), back);
}

TEST_F(SpriteFrameCacheTest, RotatedAndTrimmedFramesMapToTheirPixels) {
    writeSheet("quorbellogin", "quorbellogin.png");
    dir.write("quorbelimg/quorbellogin.png", png);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbellogin"));

    Sprite* rot = Sprite::createWithSpriteFrameName("btn/rot.png");
    EXPECT_EQ(rot->getContentSize(), Size(10, 6));
    V2F_C4B_T2F_Quad q = rot->quadFor(AffineTransform());
    // Region x 32..38, y 0..10 of the 64x64 texture; the picture's top-left is the region's top-right.
    EXPECT_FLOAT_EQ(q.tl.u, 38 / 64.f);
    EXPECT_FLOAT_EQ(q.tl.v, 0);
    EXPECT_FLOAT_EQ(q.br.u, 32 / 64.f);
    EXPECT_FLOAT_EQ(q.br.v, 10 / 64.f);
    EXPECT_EQ(q.tr.pos, Vec2(10, 6));

    Sprite* trim = Sprite::createWithSpriteFrameName("btn/trim.png");
    EXPECT_EQ(trim->getContentSize(), Size(16, 12));
    q = trim->quadFor(AffineTransform());
    // 8x8 centred in 16x12, moved by (-1, 1).
    EXPECT_EQ(q.bl.pos, Vec2(3, 3));
    EXPECT_EQ(q.tr.pos, Vec2(11, 11));
    trim->setFlipX(true);
    q = trim->quadFor(AffineTransform());
    EXPECT_EQ(q.bl.pos, Vec2(5, 3));
    EXPECT_FLOAT_EQ(q.bl.u, 8 / 64.f);
    EXPECT_FLOAT_EQ(q.br.u, 0);
}

TEST_F(SpriteFrameCacheTest, BrokenDescriptionsLogClearlyAndAddNothing) {
    std::string xml = sheetXml("s.png");
    struct Row {
        const char* what;
        std::string stored;
        const char* log;
    } rows[] = {
        {"wrong password", scrambled(xml, "87654321"),
         "unreadable (wrong resource password or damaged file)"},
        {"not scrambled", xml, "unreadable (wrong resource password or damaged file)"},
        {"cut short", scrambled(xml.substr(0, xml.size() / 2), kPassword), "unreadable"},
        {"empty", "", "refused: description of 0 bytes"},
        {"no frames", scrambled("<plist><dict/></plist>", kPassword),
         "unreadable (wrong resource password or damaged file): no \"frames\""},
    };
    dir.write("quorbelimg/s.png", png);
    for (const Row& r : rows) {
        dir.write("quorbelimg/s.plist", r.stored);
        const testsupport::LogCapture log;
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("s")) << r.what;
        EXPECT_EQ(SpriteFrameCache::getInstance()->getFrameCount(), 0u) << r.what;
        EXPECT_EQ(log.count(std::string("SpriteFrameCache: sheet s.plist ") + r.log), 1u) << r.what << "\n"
                                                                                          << log.text();
    }
    const testsupport::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelnone"));
    EXPECT_EQ(log.count("SpriteFrameCache: sheet not found: quorbelnone.plist"), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingTextureGivesPlaceholderFramesOfTheRightSizes) {
    writeSheet("quorbelingame0", "quorbelingame0.png");
    const testsupport::LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0"));
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName("btn/trim.png");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isPlaceholder());
    EXPECT_EQ(f->getOriginalSize(), Size(16, 12));
    EXPECT_EQ(log.count("texture unusable, frames drawn as placeholders"), 1u);
    std::string dump;
    Sprite::createWithSpriteFrameName("btn/trim.png")->describe(dump);
    EXPECT_EQ(dump, " placeholder=\"btn/trim.png\"");
}

TEST_F(SpriteFrameCacheTest, ProtectedTextureOpensOnlyWithTheKey) {
    protected_texture::Key key = {kKey[0], kKey[1], kKey[2], kKey[3]};
    writeSheet("quorbelingame5", "quorbelingame5.qtex");
    dir.write("quorbelimg/quorbelingame5.qtex", protected_texture::pack(png, key, 99));
    {
        const testsupport::LogCapture log;
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame5"));
        EXPECT_TRUE(
            SpriteFrameCache::getInstance()->spriteFrameByName("util/card/baiup2.png")->isPlaceholder());
        EXPECT_EQ(log.count("no texture key set"), 1u) << log.text();
    }
    resetSpriteEngine();
    FileUtils::getInstance()->setResourceRoot(dir.path());
    FileUtils::getInstance()->setSearchPaths({"quorbelimg"});
    FileUtils::getInstance()->setResourcePassword(kPassword);
    TextureCache::setProtectedTextureKey(kKey);
    const testsupport::LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame5"));
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName("util/card/baiup2.png");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isPlaceholder());
    EXPECT_EQ(f->getTexture()->pixelAt(5, 5), Color4B(10, 20, 30, 255));
    for (const char* word : {"11111111", "22222222", "286331153", "12345678"})
        EXPECT_EQ(log.text().find(word), std::string::npos) << word;
}

TEST_F(SpriteFrameCacheTest, SpriteByNameTriesFrameThenFileThenPlaceholderLoggedOnce) {
    writeSheet("quorbellogin", "quorbellogin.png");
    dir.write("quorbelimg/quorbellogin.png", png);
    dir.write("quorbelimg/login/background.png", encodePng(8, 4, solidPixels(8, 4, 1, 2, 3)));
    dir.write("manifest.txt", "missing game/text/dangXem.png 150 40 #102030\n");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbellogin"));

    const testsupport::LogCapture log;
    struct Row {
        const char* name;
        Size size;
        const char* describe;
    } rows[] = {
        {"util/card/baiup2.png", {20, 30}, " frame=\"util/card/baiup2.png\""},
        {"login/background.png", {8, 4}, " file=\"login/background.png\""},
        {"game/text/dangXem.png", {150, 40}, " placeholder=\"game/text/dangXem.png\""},
        {"nowhere/x.png", {64, 64}, " placeholder=\"nowhere/x.png\""},
    };
    for (const Row& r : rows) {
        for (int i = 0; i < 2; ++i) {
            Sprite* s = Sprite::create(r.name);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getContentSize(), r.size) << r.name;
            EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
            std::string d;
            s->describe(d);
            EXPECT_EQ(d, r.describe);
        }
    }
    EXPECT_EQ(log.count("Sprite: missing picture, drawn as placeholder: game/text/dangXem.png"), 1u)
        << log.text();
    EXPECT_EQ(log.count("Sprite: missing picture, drawn as placeholder: nowhere/x.png"), 1u);
    EXPECT_EQ(log.lines().size(), 2u) << log.text();
    // The placeholder is flat colour from the manifest.
    Sprite* ph = Sprite::create("game/text/dangXem.png");
    EXPECT_EQ(ph->getTexture()->pixelAt(100, 30), Color4B(0x10, 0x20, 0x30, 255));
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheTextureAreSkipped) {
    std::string xml = sheetXml("small.png");
    dir.write("quorbelimg/small.plist", scrambled(xml, kPassword));
    dir.write("quorbelimg/small.png", encodePng(30, 30, solidPixels(30, 30, 0, 0, 0)));
    const testsupport::LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("small"));
    EXPECT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("util/card/baiup2.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("btn/rot.png"), nullptr);
    EXPECT_EQ(log.count("frame skipped: btn/rot.png: outside the 30x30 texture"), 1u) << log.text();
}

// A sheet on two pages: page 0 (64x64) holds a.png, page 1 (32x32) holds b.png and an entry
// outside its texture.
std::string twoPageXml() {
    return R"(<plist><dict><key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{2,2},{20,20}}</string><key>sourceSize</key><string>{20,20}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{4,4},{8,8}}</string><key>sourceSize</key><string>{8,8}</string>
  <key>page</key><integer>1</integer></dict>
<key>far.png</key><dict><key>frame</key><string>{{40,0},{8,8}}</string><key>sourceSize</key><string>{8,8}</string>
  <key>page</key><integer>1</integer></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>big.png</string><key>size</key><string>{64,64}</string>
<key>pages</key><array><string>big-1.png</string></array></dict></dict></plist>)";
}

TEST_F(SpriteFrameCacheTest, FramesOfALaterPageUseThatPagesTextureDecodedOnlyWhenNeeded) {
    dir.write("quorbelimg/big.plist", scrambled(twoPageXml(), kPassword));
    dir.write("quorbelimg/big.png", png);
    dir.write("quorbelimg/big-1.png", encodePng(32, 32, solidPixels(32, 32, 200, 100, 50)));
    const testsupport::LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("big"));
    SpriteFrame* a = SpriteFrameCache::getInstance()->spriteFrameByName("a.png");
    SpriteFrame* b = SpriteFrameCache::getInstance()->spriteFrameByName("b.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->isPlaceholder());
    EXPECT_FALSE(b->isPlaceholder());
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(b->getTexture()->getPixelsWide(), 32);
    // Opening a sheet reads each page's size only; pixels come when a frame is drawn.
    EXPECT_FALSE(a->getTexture()->pixelsHeld());
    EXPECT_FALSE(b->getTexture()->pixelsHeld());
    EXPECT_EQ(b->getTexture()->pixelAt(8, 8), Color4B(200, 100, 50, 255));
    EXPECT_FALSE(a->getTexture()->pixelsHeld());
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("far.png"), nullptr);
    EXPECT_EQ(log.count("frame skipped: far.png: outside the 32x32 texture"), 1u) << log.text();

    // Without its picture, only that page's frames are placeholders.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    std::remove(dir.file("quorbelimg/big-1.png").c_str());
    const testsupport::LogCapture missing;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("big"));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->spriteFrameByName("a.png")->isPlaceholder());
    SpriteFrame* stand = SpriteFrameCache::getInstance()->spriteFrameByName("b.png");
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->isPlaceholder());
    EXPECT_EQ(stand->getOriginalSize(), Size(8, 8));
    EXPECT_EQ(missing.count("sheet big.plist: page 1 texture unusable"), 1u) << missing.text();
}

}  // namespace
