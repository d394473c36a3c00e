#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/app/GLView.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "tests/engine/render/RenderTestUtil.h"

namespace eng::test {
namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

// Stands in for a host that owns the GL surface: its own context over a 64x32 pbuffer, current
// on this thread, as a window host's is when it calls the renderer's init.
class HostContextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (getPlatformDisplay && ext && std::strstr(ext, "EGL_MESA_platform_surfaceless"))
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        // The display stays initialised: the engine shares it and never terminates it.
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) ||
            !eglBindAPI(EGL_OPENGL_ES_API))
            GTEST_SKIP() << "no EGL display here";
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES2_BIT,
                                        EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
            GTEST_SKIP() << "no GLES2 pbuffer config here";
        const EGLint surfaceAttribs[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
        const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
        if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display, surface, surface, context))
            GTEST_SKIP() << "no GLES2 pbuffer context here";
    }

    void TearDown() override {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    }

    // A pixel of the host's own surface (y from the bottom).
    Color4B surfacePixel(int x, int y) {
        EXPECT_EQ(eglGetCurrentContext(), context);
        uint8_t px[4] = {};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return Color4B(px[0], px[1], px[2], 255);
    }

    // Red over the left half of the design area.
    static void drawLeftHalfRed(GLES2Renderer& renderer) {
        renderer.beginFrame(Size(kWidth, kHeight));
        renderer.drawQuad(nullptr, rectQuad(0, 0, kWidth / 2, kHeight, kRed));
        renderer.endFrame();
    }

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 32;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

TEST_F(HostContextFixture, ViewDrawsOnTheHostsSurfaceAndKeepsItsContext) {
    ASSERT_TRUE(GLES2Renderer::hostContextCurrent());
    {
        std::unique_ptr<GLView> view = GLView::create(kWidth, kHeight);
        GLES2Renderer* renderer = view->getGLES2Renderer();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->drawsOnHostContext());
        drawLeftHalfRed(*renderer);
        EXPECT_TRUE(colorNear(surfacePixel(8, 16), kRed));
        EXPECT_TRUE(colorNear(surfacePixel(56, 16), kBlack));
        // The frame buffer the captures read holds the same frame.
        EXPECT_TRUE(colorNear(renderer->pixelAt(8, 16), kRed));

        // The host recreated its context (here: the same one): the next frames draw as before.
        ASSERT_TRUE(view->reloadContext());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawLeftHalfRed(*renderer);
        EXPECT_TRUE(colorNear(surfacePixel(8, 16), kRed));
        EXPECT_TRUE(colorNear(surfacePixel(56, 16), kBlack));
        EXPECT_EQ(renderer->glErrorCount(), 0);
    }
    // The host's context outlives the view, still current and sound.
    EXPECT_EQ(eglGetCurrentContext(), context);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(GLES2Renderer::hostContextCurrent());
}

TEST_F(HostContextFixture, AContextOfOursIsNeverTakenForTheHosts) {
    std::unique_ptr<GLES2Renderer> offscreen = GLES2Renderer::create(16, 16);
    ASSERT_NE(offscreen, nullptr);
    offscreen->beginFrame(Size(16, 16));
    offscreen->endFrame();
    // The off-screen renderer's context is current now, and it is not a host's.
    EXPECT_FALSE(GLES2Renderer::hostContextCurrent());
    // With no host context, only a run that asks for pixels gets a renderer of its own.
    const GLView::RendererChoice before = GLView::getRendererChoice();
    GLView::setRendererChoice(GLView::RendererChoice::GLES2);
    std::unique_ptr<GLView> view = GLView::create(16, 16);
    GLView::setRendererChoice(before);
    ASSERT_NE(view->getGLES2Renderer(), nullptr);
    EXPECT_FALSE(view->getGLES2Renderer()->drawsOnHostContext());
    view.reset();
    offscreen.reset();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    ASSERT_TRUE(eglMakeCurrent(display, surface, surface, context));
    EXPECT_TRUE(GLES2Renderer::hostContextCurrent());
}

TEST_F(HostContextFixture, ResizedSurfaceGetsAFrameOfItsSizeAndARefusedSizeChangesNothing) {
    std::unique_ptr<GLView> view = GLView::create(kWidth, kHeight);
    view->attachToDirector();
    GLES2Renderer* renderer = view->getGLES2Renderer();
    ASSERT_NE(renderer, nullptr);

    view->setFrameSize(32, 16);
    EXPECT_EQ(renderer->getFrameWidth(), 32);
    EXPECT_EQ(renderer->getFrameHeight(), 16);
    EXPECT_EQ(Director::getInstance()->getFrameSize().width, 32);
    renderer->beginFrame(Size(kWidth, kHeight));
    renderer->drawQuad(nullptr, rectQuad(0, 0, kWidth / 2, kHeight, kRed));
    renderer->endFrame();
    EXPECT_EQ(renderer->readPixels().size(), size_t(32 * 16 * 4));
    // The design area fits the smaller frame: its left half is the frame's left half.
    EXPECT_TRUE(colorNear(surfacePixel(4, 8), kRed));
    EXPECT_TRUE(colorNear(surfacePixel(28, 8), kBlack));

    {
        const testsupport::LogCapture quiet;
        view->setFrameSize(0, 16);
    }
    EXPECT_EQ(renderer->getFrameWidth(), 32);
    EXPECT_EQ(view->getFrameSize().width, 32);
    EXPECT_EQ(Director::getInstance()->getFrameSize().width, 32);
    view.reset();
    Director::getInstance()->purge();
}

}  // namespace
}  // namespace eng::test
