#include <string>
#include <vector>

#include "GateFixture.h"
#include "engine/app/Application.h"
#include "engine/app/GLView.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/NullRenderer.h"
#include "platform/NativeApp.h"

namespace gate_test {
namespace {

class ForegroundCounter : public eng::Ref {
public:
    bool init() { return true; }
    void onForeground(eng::Ref*) { ++count; }
    int count = 0;
};

// The host's native-init with only the resource root given: the application sets up the rest.
class StartupTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        eng::SpriteFrameCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::TextureCache::clearProtectedTextureKey();
        eng::FileUtils::getInstance()->setResourceRoot(assetsRoot());
    }
    void TearDown() override {
        NativeApp::shutdown();
        GateTest::TearDown();
    }
};

TEST_F(StartupTest, NativeInitRunsTheStartUpThenTheGateHandsOverToTheLobby) {
    NativeApp::init(1920, 1080);
    ASSERT_TRUE(NativeApp::hasApplication());
    EXPECT_EQ(director()->getDesignResolutionSize(), eng::Size(1280, 720));
    frame();
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getLoadingLayer(), nullptr);
    // The message table opened with the build's resource password.
    EXPECT_NE(ConfigLoader::getInstance()->CFS("c_m100"), "c_m100");

    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_EQ(director()->getSceneStackDepth(), 2);
    EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const std::string& sheet : EncryptContent::packListInGame)
        EXPECT_TRUE(frames->isSheetLoaded(sheet)) << sheet;
    // The protected sheet among them opened with the build's texture key.
    eng::SpriteFrame* sealed = frames->spriteFrameByName("game/minipoker/ro.png");
    ASSERT_NE(sealed, nullptr);
    EXPECT_EQ(dynamic_cast<eng::PlaceholderTexture*>(sealed->getTexture()), nullptr);
    EXPECT_EQ(hostCalls.size(), 1u);
    EXPECT_EQ(portal.countRequests("/index.php"), 1u);

    // A recreated GL context only reloads: same application and scenes, no second gate.
    eng::Application* app = eng::Application::getInstance();
    eng::Scene* lobby = director()->getRunningScene();
    eng::RefPtr<ForegroundCounter> counter(eng::createRef<ForegroundCounter>());
    eng::NotificationCenter::getInstance()->addObserver(counter.get(),
                                                        callfuncO_selector(ForegroundCounter::onForeground),
                                                        NativeApp::kForegroundNotification);
    NativeApp::init(1920, 1080);
    advance(1);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(eng::Application::getInstance(), app);
    EXPECT_EQ(director()->getRunningScene(), lobby);
    EXPECT_EQ(director()->getSceneStackDepth(), 2);
    EXPECT_EQ(hostCalls.size(), 1u);
    EXPECT_EQ(portal.countRequests("/index.php"), 1u);
    eng::NotificationCenter::getInstance()->removeAllObservers(counter.get());
}

// The demo's road, native init to the lobby, draws every frame on the null renderer and never
// opens a GL context; only a run that asks for pixels gets the GLES2 renderer.
TEST_F(StartupTest, HeadlessStartToTheLobbyCreatesNoGLContext) {
    ASSERT_EQ(eng::GLView::getRendererChoice(), eng::GLView::RendererChoice::Headless);
    const int contextsBefore = eng::GLES2Renderer::contextsCreated();
    NativeApp::init(1920, 1080);
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_EQ(eng::GLES2Renderer::contextsCreated(), contextsBefore);
    ASSERT_NE(eng::GLView::getDirectorView(), nullptr);
    EXPECT_EQ(eng::GLView::getDirectorView()->getGLES2Renderer(), nullptr);
    EXPECT_EQ(director()->getRenderer(), director()->getNullRenderer());

    NativeApp::shutdown();
    eng::GLView::setRendererChoice(eng::GLView::RendererChoice::GLES2);
    NativeApp::init(1920, 1080);
    eng::GLView::setRendererChoice(eng::GLView::RendererChoice::Headless);
    eng::GLES2Renderer* gl = eng::GLView::getDirectorView()->getGLES2Renderer();
    if (!gl) GTEST_SKIP() << "no EGL/GLES2 here";
    EXPECT_EQ(eng::GLES2Renderer::contextsCreated(), contextsBefore + 1);
    EXPECT_EQ(director()->getRenderer(), gl);
}

}  // namespace
}  // namespace gate_test
