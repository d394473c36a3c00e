#include <gtest/gtest.h>

#include "ImageWriter.h"
#include "SpriteTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/sprites/TextureCache.h"

using namespace eng;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSpriteEngine();
        FileUtils::getInstance()->setResourceRoot(dir.path());
        FileUtils::getInstance()->setSearchPaths({"quorbelimg"});
    }
    void TearDown() override { resetSpriteEngine(); }
    testsupport::TempDir dir;
};

TEST_F(TextureCacheTest, FilesAreCachedByPathAndReloadKeepsIdentity) {
    dir.write("quorbelimg/a.png", encodePng(4, 4, solidPixels(4, 4, 255, 0, 0)));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage("a.png");
    EXPECT_EQ(cache->addImage("a.png"), a);
    EXPECT_EQ(cache->addImage(dir.path() + "/quorbelimg/a.png"), a);
    EXPECT_EQ(cache->textureForKey("a.png"), a);
    EXPECT_EQ(a->pixelAt(0, 0), Color4B(255, 0, 0, 255));

    dir.write("quorbelimg/a.png", encodePng(2, 2, solidPixels(2, 2, 0, 0, 255)));
    cache->reloadAllTextures();
    EXPECT_EQ(cache->textureForKey("a.png"), a);
    EXPECT_EQ(a->getPixelsWide(), 2);
    EXPECT_EQ(a->pixelAt(0, 0), Color4B(0, 0, 255, 255));
}

TEST_F(TextureCacheTest, UndecodableDownloadStoresNothing) {
    TextureCache* cache = TextureCache::getInstance();
    std::vector<uint8_t> jpeg = devSetJpeg();
    const std::string url = "http://127.0.0.1/avatar/1.jpg";
    ASSERT_NE(cache->addImageFromMemory(jpeg.data(), jpeg.size(), Image::Format::JPEG, url), nullptr);
    EXPECT_NE(cache->textureForKey(url), nullptr);

    const std::string html = "<html>502</html>";
    const testsupport::LogCapture log;
    EXPECT_EQ(cache->addImageFromMemory(reinterpret_cast<const uint8_t*>(html.data()), html.size(),
                                        Image::Format::PNG, "http://127.0.0.1/b.png"),
              nullptr);
    EXPECT_EQ(cache->textureForKey("http://127.0.0.1/b.png"), nullptr);
    EXPECT_EQ(log.count("TextureCache: image for key http://127.0.0.1/b.png not stored: undecodable"), 1u);
}

TEST_F(TextureCacheTest, UnusedTexturesGoHeldOnesStay) {
    dir.write("quorbelimg/a.png", encodePng(2, 2, solidPixels(2, 2, 1, 1, 1)));
    dir.write("quorbelimg/b.png", encodePng(2, 2, solidPixels(2, 2, 2, 2, 2)));
    TextureCache* cache = TextureCache::getInstance();
    RefPtr<Texture2D> held(cache->addImage("a.png"));
    cache->addImage("b.png");
    AutoreleasePool::current().drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("a.png"), held.get());
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
}

TEST_F(TextureCacheTest, BrokenOrMissingFilesGivePlaceholdersLoggedOnce) {
    dir.write("quorbelimg/broken.png", std::string("\x89PNG\r\n\x1a\nnot really", 18));
    TextureCache* cache = TextureCache::getInstance();
    const testsupport::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        Texture2D* broken = cache->addImage("broken.png");
        ASSERT_NE(dynamic_cast<PlaceholderTexture*>(broken), nullptr);
        Texture2D* missing = cache->addImage("missing.png");
        ASSERT_NE(dynamic_cast<PlaceholderTexture*>(missing), nullptr);
        EXPECT_EQ(missing->getPixelsWide(), TextureCache::kDefaultPlaceholderSide);
    }
    EXPECT_EQ(log.count("TextureCache: cannot load broken.png: undecodable PNG"), 1u) << log.text();
    EXPECT_EQ(log.count("TextureCache: missing image, drawn as placeholder: missing.png"), 1u) << log.text();
}

TEST_F(TextureCacheTest, FilePixelsWaitUntilFirstReadAndComeBackAfterBeingHandedOver) {
    dir.write("quorbelimg/late.png", encodePng(3, 2, solidPixels(3, 2, 0, 200, 0)));
    Texture2D* tex = TextureCache::getInstance()->addImage("late.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(dynamic_cast<PlaceholderTexture*>(tex), nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 3);
    EXPECT_EQ(tex->getPixelsHigh(), 2);
    EXPECT_TRUE(tex->pixelsRestorable());
    EXPECT_FALSE(tex->pixelsHeld());

    EXPECT_EQ(tex->pixelAt(2, 1), Color4B(0, 200, 0, 255));
    EXPECT_TRUE(tex->pixelsHeld());
    const uint64_t version = tex->getVersion();
    EXPECT_EQ(tex->takePixels().size(), 3u * 2u * 4u);
    EXPECT_FALSE(tex->pixelsHeld());
    EXPECT_EQ(tex->getVersion(), version);  // the same picture: no new upload
    EXPECT_EQ(tex->pixelAt(0, 0), Color4B(0, 200, 0, 255));
}

TEST_F(TextureCacheTest, AFileDamagedPastItsHeaderDrawsAsAPlaceholderOfItsSize) {
    std::vector<uint8_t> png = encodePng(4, 4, solidPixels(4, 4, 9, 9, 9));
    png.resize(45);  // the header and the start of the pixel data
    dir.write("quorbelimg/cut.png", std::string(png.begin(), png.end()));
    Texture2D* tex = TextureCache::getInstance()->addImage("cut.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 4);
    const testsupport::LogCapture log;
    EXPECT_EQ(tex->getPixels().size(), 4u * 4u * 4u);
    EXPECT_FALSE(tex->pixelAt(1, 1) == Color4B(9, 9, 9, 255));
    EXPECT_EQ(log.count("TextureCache: cannot load cut.png: undecodable PNG; drawn as placeholder"), 1u)
        << log.text();
}

}  // namespace
