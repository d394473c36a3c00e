/*
 * Starts the application on a copied resource tree that lacks two sheet descriptions and checks
 * that start-up still completes. SetUp must finish the copy and point the file utilities at it
 * before the test calls NativeApp::init. The test then reads the log twice, once at the loading
 * scene and once in the lobby, because the two sheets are reported at different stages.
 */
#include <filesystem>
#include <string>

#include "GateFixture.h"
#include "platform/NativeApp.h"
#include "support/LogCapture.h"

namespace gate_test {
namespace {

namespace fs = std::filesystem;

// The dev resource set without the login sheet's and one in-game sheet's descriptions.
class MissingSheetTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        root = fs::path(tmp.path()) / "assets";
        fs::copy(assetsRoot(), root, fs::copy_options::recursive);
        // fs::remove returns false for a file that was not there, so a renamed sheet stops the
        // test here instead of leaving it with nothing missing.
        ASSERT_TRUE(fs::remove(root / "quorbelimg" / "quorbellogin.plist"));
        ASSERT_TRUE(fs::remove(root / "quorbelimg" / "quorbelingame3.plist"));

        eng::SpriteFrameCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::TextureCache::clearProtectedTextureKey();
        eng::FileUtils::getInstance()->setResourceRoot(root.string() + "/");
    }
    void TearDown() override {
        NativeApp::shutdown();
        GateTest::TearDown();
    }

    size_t logCount(const std::string& needle) const { return log.count(needle); }

    fs::path root;
    testsupport::LogCapture log;
};

TEST_F(MissingSheetTest, EachMissingSheetIsLoggedOnceAndTheGateStillReachesTheLobby) {
    NativeApp::init(1280, 720);
    ASSERT_TRUE(NativeApp::hasApplication());
    frame();
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getLoadingLayer(), nullptr);
    EXPECT_EQ(logCount("SpriteFrameCache: sheet not found: quorbellogin.plist"), 1u);

    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->isSheetLoaded("quorbellogin"));
    // The comparison expects true for every listed sheet but quorbelingame3, so one missing sheet
    // must not keep the others from loading.
    for (const std::string& sheet : EncryptContent::packListInGame)
        EXPECT_EQ(frames->isSheetLoaded(sheet), sheet != "quorbelingame3") << sheet;
    EXPECT_EQ(logCount("SpriteFrameCache: sheet not found: quorbelingame3.plist"), 1u);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
}  // namespace gate_test
