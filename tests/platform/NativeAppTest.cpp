/*
 * Drives the application as its Java host would, mostly through the renderer's native entries, and
 * checks start-up, reload, input, frame timing and closing. The fixture replaces the Director's
 * frame clock with a plain counter, so time moves only when a test says so. Input entries called
 * between two frames are expected to take effect on the next nativeRender, and the tests check
 * both sides of that step. An init while an application exists is a reload, so tests that need a
 * fresh launch call NativeApp::shutdown first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "JvmEnvironment.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/GameApplication.h"
#include "com/security/model/LoadingScene.h"
#include "com/security/model/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/app/GLView.h"
#include "engine/base/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Image.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "lobby/LoadingLayer.h"
#include "platform/NativeApp.h"

namespace {

using eng::Director;

// Counts the notifications it gets, so a test can tell exactly one from none or several.
class ForegroundObserver : public eng::Ref {
public:
    bool init() { return true; }
    void onForeground(eng::Ref*) { ++count; }
    int count = 0;
};

// Takes every touch and the back key, keeping what arrived.
class InputLayer : public eng::Layer {
public:
    static InputLayer* create() { return eng::createRef<InputLayer>(); }
    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    bool onTouchBegan(eng::Touch* touch) override {
        began.push_back(touch->getLocation());
        return true;
    }
    void onTouchEnded(eng::Touch* touch) override { ended.push_back(touch->getLocation()); }
    void keyBackClicked() override { ++backs; }

    std::vector<eng::Vec2> began, ended;
    int backs = 0;
};

// Reports a source that could not be opened, and also an empty one: inserting a stream buffer that
// yields no characters sets the fail bit on the output.
bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return in.good() && out.good();
}

class NativeAppTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The lambda reads the member each time it is asked, so a test moves time by changing
        // clock.
        Director::getInstance()->setFrameClock([this] { return clock; });
    }
    void TearDown() override {
        // A test's handler may capture its local variables by reference, and those are gone once
        // the test body has returned.
        eng::Application::setCloseHandler(nullptr);
        AppFixture::TearDown();
    }

    // Draws one frame, then moves the clock on, so that the next frame sees a step of 1/60 second.
    void render() {
        hostjvm::callStatic(hostjvm::rendererClass(), "nativeRender", "()V");
        clock += 1 / 60.0;
    }
    // Coordinates are in frame pixels with y growing downwards, as the expected values of the
    // touch test show.
    void touch(const char* entry, int id, float x, float y) {
        hostjvm::callStatic(hostjvm::rendererClass(), entry, "(IFF)V", jint(id), jfloat(x), jfloat(y));
    }

    double clock = 100;
};

// The width stays at 1280 and the height keeps the screen's proportions: 1280 * height / width.
// For 1024x768 that is 1280 * 768 / 1024 = 960, and for 2160x1080 it is 640.
TEST_F(NativeAppTest, DesignHeightFollowsTheScreenAtAWidthOf1280) {
    const struct {
        int width, height;
        float designHeight;
    } rows[] = {{1920, 1080, 720}, {2160, 1080, 640}, {1024, 768, 960}, {1280, 720, 720}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        // Without this the second row would meet a running application, and its init would be a
        // reload instead of a first start.
        NativeApp::shutdown();
        init(row.width, row.height);
        const eng::Size design = Director::getInstance()->getDesignResolutionSize();
        EXPECT_FLOAT_EQ(design.width, 1280);
        EXPECT_FLOAT_EQ(design.height, row.designHeight);
        EXPECT_EQ(Director::getInstance()->getFrameSize(), eng::Size(float(row.width), float(row.height)));
        EXPECT_TRUE(eng::GLView::directorHasView());
    }
}

TEST_F(NativeAppTest, FirstInitRunsTheStartUpAndEndsWithTheLoadingSceneRunning) {
    init(1920, 1080);
    ASSERT_TRUE(NativeApp::hasApplication());
    EXPECT_NE(dynamic_cast<GameApplication*>(eng::Application::getInstance()), nullptr);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{"fonts/", "quorbelimg/", "quorbeltext/", "quorbelsound/"}));
    // The bare file name has to be found through the search paths, here in the quorbelimg folder.
    EXPECT_NE(files->fullPathForFilename("quorbellogin.plist").find("/quorbelimg/quorbellogin.plist"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    // The build's resource password opens the login sheet; its texture key the protected sheets.
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSheetLoaded("quorbellogin"));
    eng::Texture2D* sealed = eng::TextureCache::getInstance()->addImage("quorbelimg/quorbelingame5.qtex");
    EXPECT_EQ(dynamic_cast<eng::PlaceholderTexture*>(sealed), nullptr);
    EXPECT_NE(SoundManager::openALSoundSystem, nullptr);
    EXPECT_NE(SoundManager::sound, nullptr);

    render();
    auto* scene = dynamic_cast<LoadingScene*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0], scene->getLoadingLayer());
    EXPECT_NE(dynamic_cast<LoadingLayer*>(scene->getChildren()[0]), nullptr);

    // One application per process: a second object does not run.
    GameApplication second;
    EXPECT_FALSE(second.run());
    EXPECT_NE(eng::Application::getInstance(), &second);
}

// Start-up and shutdown over and over, as a host that loses and remakes its activity does:
// nothing of ours piles up from one cycle to the next.
TEST_F(NativeAppTest, InitAndShutdownCyclesLeaveNothingBehind) {
    // What must not grow between cycles: hooks registered with the Director, live sound objects
    // and the count of sound sources.
    struct Counts {
        size_t teardownHooks, sounds;
        int sources;
        bool operator==(const Counts& o) const {
            return teardownHooks == o.teardownHooks && sounds == o.sounds && sources == o.sources;
        }
    };
    auto counts = [] {
        return Counts{Director::getInstance()->teardownHookCount(), OpenALSound::allSounds.size(),
                      OpenALSound::sourceCounter};
    };
    std::vector<Counts> seen;
    for (int cycle = 0; cycle < 4; ++cycle) {
        init(1920, 1080);
        ASSERT_TRUE(NativeApp::hasApplication());
        render();
        render();
        NativeApp::shutdown();
        // The two caches are destroyed by hand after shutdown, so each cycle loads its sheets and
        // textures anew.
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        seen.push_back(counts());
    }
    // Each later cycle is compared with the first, so a leak of even one object per cycle shows
    // up.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i] == seen[0]) << "cycle " << i;
    // The loop above would also accept a steady leftover, so the absolute values are pinned too:
    // one teardown hook remains, and no sounds or sources.
    EXPECT_EQ(seen[0].teardownHooks, 1u);
    EXPECT_EQ(seen[0].sounds, 0u);
    EXPECT_EQ(seen[0].sources, 0);
}

// A second init must keep the application, the scene and the texture object, and replace only the
// texture's content. After a shutdown, init launches anew, and the static resource lists must not
// grow.
TEST_F(NativeAppTest, LaterInitOnlyReloadsAndPostsComeToForeground) {
    // The test overwrites this picture later, so it works on a copy in the build directory and
    // leaves the assets alone.
    const std::string picture = std::string(TEST_BINARY_DIR) + "/platform_reload_test.png";
    ASSERT_TRUE(copyFile(kAssets + "/quorbelimg/util/bg_profile.png", picture));

    init(1920, 1080);
    render();
    eng::Application* app = eng::Application::getInstance();
    eng::Scene* scene = Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(picture);
    // 777 is the width of the first picture and serves as the value before the reload.
    ASSERT_EQ(texture->getPixelsWide(), 777);

    eng::RefPtr<ForegroundObserver> observer(eng::createRef<ForegroundObserver>());
    eng::NotificationCenter::getInstance()->addObserver(observer.get(),
                                                        callfuncO_selector(ForegroundObserver::onForeground),
                                                        NativeApp::kForegroundNotification);

    // The picture changed on disk while the context was lost: the reload reads it again.
    ASSERT_TRUE(copyFile(kAssets + "/quorbelimg/quorbelingame2.png", picture));
    const std::vector<uint8_t> bytes = eng::FileUtils::getInstance()->getDataFromFile(picture);
    eng::Image changed;
    ASSERT_TRUE(changed.initWithImageData(bytes.data(), bytes.size()));
    // If both pictures had the same width, the comparison after the reload would pass even when
    // nothing was read again.
    ASSERT_NE(changed.getWidth(), 777);
    init(1920, 1080);
    // The observer was added after the first init, so the single notification belongs to the
    // second one.
    EXPECT_EQ(observer->count, 1);
    // The same texture pointer is asked again: the reload has to refresh the object in place, as
    // others may hold it.
    EXPECT_EQ(texture->getPixelsWide(), changed.getWidth());
    EXPECT_EQ(eng::Application::getInstance(), app);
    render();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    // The reload must not push a second scene over the running one.
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 1);
    // The view may have no GLES2 renderer, in which case there is no error count to check.
    if (eng::GLES2Renderer* gl = eng::GLView::getDirectorView()->getGLES2Renderer()) {
        EXPECT_EQ(gl->glErrorCount(), 0);
    }

    // However often the application launches, the lists are filled once.
    NativeApp::shutdown();
    init(1024, 768);
    // Lists appended to on each launch would show doubled sizes here, for example 12 instead of 6
    // for packListInGame.
    EXPECT_EQ(EncryptContent::packListLoading.size(), 1u);
    EXPECT_EQ(EncryptContent::packListInGame.size(), 6u);
    EXPECT_EQ(EncryptContent::folderRes.size(), 4u);
    EXPECT_EQ(EncryptContent::packSoundList.size(), 21u);
    EXPECT_TRUE(EncryptContent::folderResDev.empty());

    eng::NotificationCenter::getInstance()->removeAllObservers(observer.get());
    std::remove(picture.c_str());
}

TEST_F(NativeAppTest, TouchBackKeyAndEditBoxEntriesReachTheRunningSceneOnTheNextFrame) {
    // 1920 / 1280 = 1.5, and the design height is 1080 / 1.5 = 720.
    init(1920, 1080);  // 1.5 frame pixels per design unit
    render();
    InputLayer* layer = InputLayer::create();
    Director::getInstance()->getRunningScene()->addChild(layer);

    touch("nativeTouchesBegin", 3, 300, 150);
    touch("nativeTouchesEnd", 3, 330, 180);
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeKeyBack", "()V");
    std::vector<std::string> edited;
    NativeApp::setEditBoxResultHandler([&](const std::string& text) { edited.push_back(text); });
    // The last character lies outside the BMP, so Java holds it as two surrogate units.
    jstring text = hostjvm::newString(u"Ch\u00E0o \xD83D\xDE00");
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeEditBoxResult", "(Ljava/lang/String;)V", text);
    // The reference is dropped before the frame that delivers the text, so the entry must take the
    // text during the call itself.
    hostjvm::env()->DeleteLocalRef(text);
    // Nothing may reach the scene or the handler from inside the entries; delivery waits for the
    // next frame.
    EXPECT_TRUE(layer->began.empty());
    EXPECT_TRUE(edited.empty());

    render();
    ASSERT_EQ(layer->began.size(), 1u);
    // x is 300 / 1.5 = 200 and y is 720 - 150 / 1.5 = 620.
    EXPECT_EQ(layer->began[0], eng::Vec2(200, 620));  // y flipped
    ASSERT_EQ(layer->ended.size(), 1u);
    EXPECT_EQ(layer->ended[0], eng::Vec2(220, 600));
    EXPECT_EQ(layer->backs, 1);
    // The surrogate pair must become one four-byte sequence. JNI's own modified UTF-8 would give
    // two sequences of three bytes instead.
    EXPECT_EQ(edited, std::vector<std::string>{"Ch\xC3\xA0o \xF0\x9F\x98\x80"});
}

TEST_F(NativeAppTest, RenderStepsOneFrameTimedByTheFrameClock) {
    init(1280, 720);
    // Called directly, since render() would add its own 1/60 second to the clock and spoil the
    // step of 0.05.
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeRender", "()V");
    clock += 0.05;
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeRender", "()V");
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 2u);
    EXPECT_NEAR(Director::getInstance()->getDeltaTime(), 0.05, 1e-6);
}

TEST_F(NativeAppTest, EndingTheDirectorReleasesTheScenesThenAsksThePlatformToClose) {
    int closes = 0;
    // The check inside the handler proves the order: by the time the platform is asked to close,
    // the scene is no longer running.
    eng::Application::setCloseHandler([&] {
        EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
        ++closes;
    });
    init(1280, 720);
    render();
    // A weak reference does not keep the scene alive, so it turns false once the last owner lets
    // go.
    eng::WeakRef<eng::Scene> scene(Director::getInstance()->getRunningScene());
    Director::getInstance()->end();
    // end() only asks for the end; the scene is released and the handler called during the next
    // frame.
    EXPECT_EQ(closes, 0);
    render();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_FALSE(scene);
    // Frames may still arrive from the host after the end, and they must not ask for closing a
    // second time.
    render();
    EXPECT_EQ(closes, 1);
}

}  // namespace
