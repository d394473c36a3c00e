/*
 * Loads the asset set generated by the build through the engine's own file, texture and frame
 * caches. The fixture reads the password and texture key from the build's argument file and hands
 * them to the engine before a test loads anything. The tests then check that sheets and plain
 * images resolve to real pictures instead of placeholders, that sizes match those listed here or
 * in the manifest, and that loading the sheets logs nothing. The set must have been generated
 * first, or SetUp fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "SpriteTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

using namespace eng;

namespace {

// The generated set in <build>/assets, with the password and key the build sealed it with.
struct DevAssets {
    std::string root = std::string(TEST_BINARY_DIR) + "/assets/";
    std::string password;
    uint32_t key[4] = {};
    // Takes the two settings by their line prefix and ignores other lines. The result is true only
    // with a non-empty password and four key words; a key word that is not a number makes
    // std::stoul throw.
    bool read() {
        std::ifstream in(root + "assetgen.args");
        std::string line;
        int words = 0;
        while (std::getline(in, line)) {
            if (line.rfind("password=", 0) == 0) password = line.substr(9);
            if (line.rfind("texture-key=", 0) == 0) {
                std::stringstream ss(line.substr(12));
                std::string w;
                // At most four words are stored, which keeps the index inside key. Base 0 lets a
                // word be written in decimal or with a 0x prefix. The counter lives outside the
                // line loop, so a second key line could not restart it.
                while (words < 4 && std::getline(ss, w, ','))
                    key[words++] = static_cast<uint32_t>(std::stoul(w, nullptr, 0));
            }
        }
        return !password.empty() && words == 4;
    }
};

class DevAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSpriteEngine();
        // A fatal failure in SetUp makes the test body be skipped, so no test runs against a
        // missing set.
        ASSERT_TRUE(assets.read()) << "generated assets missing under " << assets.root;
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(assets.root);
        // These folders are what let a test ask for "login/background.jpg" although the file lies
        // in quorbelimg under the root.
        files->setSearchPaths({"fonts", "quorbelimg", "quorbeltext", "quorbelsound"});
        files->setResourcePassword(assets.password);
        TextureCache::setProtectedTextureKey(assets.key);
    }
    void TearDown() override { resetSpriteEngine(); }
    DevAssets assets;
};

TEST_F(DevAssetsTest, EverySheetLoadsWithItsRealTexture) {
    const testsupport::LogCapture log;
    const char* sheets[] = {"quorbellogin",   "quorbelingame0", "quorbelingame1", "quorbelingame2",
                            "quorbelingame3", "quorbelingame4", "quorbelingame5"};
    for (const char* sheet : sheets)
        EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
    // The log is checked before the frame lookups below, so it covers the loading of the sheets
    // alone.
    EXPECT_TRUE(log.lines().empty()) << log.text();
    struct Row {
        const char* frame;
        Size size;
    } rows[] = {
        {"util/card/baiup2.png", {125, 165}},   {"util/card/Cards_diamon_K.png", {125, 165}},
        {"login/bg_loadingbar.png", {600, 30}},  // rotated
        {"napthe/bt_close.png", {60, 60}},       // trimmed
        {"game/lieng/hold_1.png", {100, 40}},    // protected sheet, rotated
    };
    for (const Row& r : rows) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(r.frame);
        ASSERT_NE(f, nullptr) << r.frame;
        EXPECT_FALSE(f->isPlaceholder()) << r.frame;
        // The original size is the one before packing: a frame that was trimmed or stored rotated
        // must still report its full upright size.
        EXPECT_EQ(f->getOriginalSize(), r.size) << r.frame;
    }
    // A generated picture is drawn, not transparent, in the middle of the frame.
    SpriteFrame* back = SpriteFrameCache::getInstance()->spriteFrameByName("util/card/baiup2.png");
    // The rectangle is in the pixels of the sheet's texture, so its middle can be passed straight
    // to pixelAt.
    Rect r = back->getRect();
    EXPECT_EQ(back->getTexture()->pixelAt(int(r.getMidX()), int(r.getMidY())),
              Color4B(0x8d, 0x08, 0x01, 255));
}

TEST_F(DevAssetsTest, PlainImagesResolveThroughTheSearchFoldersAndTheWatchingLabelIsDrawn) {
    Sprite* bg = Sprite::create("login/background.jpg");
    EXPECT_EQ(bg->getContentSize(), Size(1280, 720));
    EXPECT_FALSE(bg->isPlaceholder());
    // Every watcher of a table sees it: the set draws it rather than leaving it out.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame5"));
    // This name is a frame of the sheet added just above, yet it is asked for through the same
    // call as a plain image file.
    Sprite* watching = Sprite::create("game/text/dangXem.png");
    EXPECT_FALSE(watching->isPlaceholder());
    EXPECT_EQ(watching->getContentSize(), Size(150, 40));
}

TEST_F(DevAssetsTest, EverySheetFrameLoadsWithItsSizeFromPagesThatFitTheTextureLimit) {
    std::ifstream in(assets.root + "manifest.txt");
    std::stringstream text;
    text << in.rdbuf();
    AssetManifest manifest;
    std::string error;
    // The expected names and sizes come from the manifest, so a new picture in the set is covered
    // without a change here. Nothing below makes sense if it does not parse.
    ASSERT_TRUE(manifest.parse(text.str(), error)) << error;
    const testsupport::LogCapture log;
    size_t pagedSheets = 0;
    for (const ManifestSheet& sheet : manifest.sheets) {
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.name)) << sheet.name;
        // Frames of one sheet may lie on several textures. The set keeps each texture once, so its
        // size is the number of pages the frames use.
        std::set<const Texture2D*> pages;
        for (size_t idx : sheet.frames) {
            // A sheet lists its frames as indices into the manifest's entries, not as names.
            const ManifestEntry& e = manifest.entries[idx];
            SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(e.name);
            ASSERT_NE(f, nullptr) << e.name;
            EXPECT_FALSE(f->isPlaceholder()) << e.name;
            EXPECT_EQ(f->getOriginalSize(), Size(float(e.width), float(e.height))) << e.name;
            pages.insert(f->getTexture());
        }
        // 2048 is the largest texture many GLES2 devices take.
        for (const Texture2D* page : pages) {
            EXPECT_LE(page->getPixelsWide(), 2048) << sheet.name;
            EXPECT_LE(page->getPixelsHigh(), 2048) << sheet.name;
        }
        if (pages.size() > 1) ++pagedSheets;
    }
    // Without this the test would still pass if each sheet fitted one page, and loading a second
    // page would go untested.
    EXPECT_GT(pagedSheets, 0u) << "no generated sheet needs a second page";
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

}  // namespace
