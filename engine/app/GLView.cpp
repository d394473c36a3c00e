/*
 * Picks a renderer for the host's surface, owns it and lends it to the director as a raw pointer.
 * One file-wide pointer tracks the newest view and another the attached one, so a view can exist
 * without the director using it. Destruction detaches first, which takes the pointer back before
 * the renderer is freed.
 */
#include "engine/app/GLView.h"

#include "engine/base/Log.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/TextureCache.h"

namespace eng {

namespace {

GLView* s_current = nullptr;
GLView* s_attached = nullptr;
GLView::RendererChoice s_choice = GLView::RendererChoice::Headless;

}  // namespace

void GLView::setRendererChoice(RendererChoice choice) {
    s_choice = choice;
}

GLView::RendererChoice GLView::getRendererChoice() {
    return s_choice;
}

std::unique_ptr<GLView> GLView::create(int width, int height) {
    // A host that made its window's context current gets the frames drawn there.
    if (GLES2Renderer::hostContextCurrent()) {
        // A failure here does not go on to GLES2Renderer::create(); the view gets a null renderer
        // even when the choice is GLES2.
        std::unique_ptr<GLES2Renderer> gl = GLES2Renderer::createOnCurrentContext(width, height);
        if (!gl) ENG_LOGW("GLView: no GLES2 renderer on the host's context: drawing headless");
        return std::make_unique<GLView>(width, height, std::move(gl));
    }
    if (s_choice == RendererChoice::Headless) return std::make_unique<GLView>(width, height, nullptr);
    std::unique_ptr<GLES2Renderer> gl = GLES2Renderer::create(width, height);
    if (!gl) ENG_LOGW("GLView: no GLES2 renderer for %dx%d: drawing headless", width, height);
    return std::make_unique<GLView>(width, height, std::move(gl));
}

GLView::GLView(int width, int height, std::unique_ptr<Renderer> renderer)
    : m_frameSize(static_cast<float>(width), static_cast<float>(height)), m_renderer(std::move(renderer)) {
    // Casting a null renderer gives null, so m_gles2 needs no separate check. It does not own the
    // renderer.
    m_gles2 = dynamic_cast<GLES2Renderer*>(m_renderer.get());
    if (s_current) ENG_LOGW("GLView: a second view replaces the first");
    s_current = this;
}

GLView::~GLView() {
    detachFromDirector();
    // If a newer view has taken the slot, it keeps it.
    if (s_current == this) s_current = nullptr;
}

GLView* GLView::getCurrent() {
    return s_current;
}

GLView* GLView::getDirectorView() {
    return s_attached;
}

void GLView::attachToDirector() {
    // The former view detaches while it is still the attached one, as its detach would otherwise
    // return at once. It also hands the director a null renderer, so this has to come before ours
    // is set.
    if (s_attached && s_attached != this) s_attached->detachFromDirector();
    s_attached = this;
    Director* director = Director::getInstance();
    director->setFrameSize(m_frameSize.width, m_frameSize.height);
    director->setRenderer(m_renderer.get());
}

void GLView::detachFromDirector() {
    if (s_attached != this) return;
    s_attached = nullptr;
    Director::getInstance()->setRenderer(nullptr);
}

void GLView::setFrameSize(float width, float height) {
    // The renderer is asked first, so a refused size leaves m_frameSize and the director unchanged
    // too.
    if (m_gles2 && !m_gles2->resize(static_cast<int>(width), static_cast<int>(height))) return;
    m_frameSize = Size(width, height);
    if (s_attached == this) Director::getInstance()->setFrameSize(width, height);
}

bool GLView::reloadContext() {
    bool ok = true;
    if (m_gles2 && !m_gles2->reloadContext()) {
        // Nothing may draw into a context that is gone: go on headless.
        ENG_LOGE("GLView: GL context reload failed: drawing headless");
        ok = false;
        m_gles2 = nullptr;
        m_renderer.reset();
        if (s_attached == this) Director::getInstance()->setRenderer(nullptr);
    }
    // This part runs after a failed reload as well.
    TextureCache::getInstance()->reloadAllTextures();
    Director::getInstance()->reloadGLContext();
    return ok;
}

}  // namespace eng
