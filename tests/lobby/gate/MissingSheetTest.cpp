#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "GateFixture.h"
#include "engine/base/Log.h"
#include "platform/NativeApp.h"

namespace gate_test {
namespace {

namespace fs = std::filesystem;

// The dev resource set without the login sheet's and one in-game sheet's descriptions.
class MissingSheetTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        root = fs::path(TEST_BINARY_DIR) / "gate_missing_sheets";
        fs::remove_all(root);
        fs::copy(assetsRoot(), root, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(root / "quorbelimg" / "quorbellogin.plist"));
        ASSERT_TRUE(fs::remove(root / "quorbelimg" / "quorbelingame3.plist"));

        eng::SpriteFrameCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::TextureCache::clearProtectedTextureKey();
        eng::FileUtils::getInstance()->setResourceRoot(root.string() + "/");
        eng::setLogSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            lines.push_back(line);
        });
    }
    void TearDown() override {
        NativeApp::shutdown();
        eng::setLogSink(nullptr);
        GateTest::TearDown();
        fs::remove_all(root);
    }

    int logCount(const std::string& needle) {
        std::lock_guard<std::mutex> lock(logMutex);
        int n = 0;
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }

    fs::path root;
    std::mutex logMutex;
    std::vector<std::string> lines;
};

TEST_F(MissingSheetTest, EachMissingSheetIsLoggedOnceAndTheGateStillReachesTheLobby) {
    NativeApp::init(1280, 720);
    ASSERT_TRUE(NativeApp::hasApplication());
    frame();
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getLoadingLayer(), nullptr);
    EXPECT_EQ(logCount("SpriteFrameCache: sheet not found: quorbellogin.plist"), 1);

    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->isSheetLoaded("quorbellogin"));
    for (const std::string& sheet : EncryptContent::packListInGame)
        EXPECT_EQ(frames->isSheetLoaded(sheet), sheet != "quorbelingame3") << sheet;
    EXPECT_EQ(logCount("SpriteFrameCache: sheet not found: quorbelingame3.plist"), 1);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
}  // namespace gate_test
