/*
 * Draws quads, lines, clips and render targets with GLES2 into an off-screen frame, in an EGL
 * context it creates or borrows from the host. Geometry gathers in one vertex batch that drawQuad
 * fills and flushBatch submits; code that changes the texture, stencil, projection or framebuffer
 * flushes first, or pending quads would be drawn under the new state. Colour is premultiplied on
 * the GPU but straight in Texture2D and in returned pixels. Drawing runs between beginFrame and
 * endFrame, with clips and render targets nested inside. Without GLES2 at build time the same
 * methods are stubs.
 */
#include "engine/render/GLES2Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/sprites/ImageEncoder.h"

#if ENGINE_HAVE_GLES2
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#endif

namespace eng {

namespace {
// Counts the contexts created here across renderers, reloads included; contexts borrowed from a
// host are not added.
std::atomic<int> g_contextsCreated{0};
}  // namespace

int GLES2Renderer::contextsCreated() {
    return g_contextsCreated.load();
}

#if ENGINE_HAVE_GLES2

namespace {

// Premultiplied RGBA rows, bottom row first as GL reads them -> straight RGBA, top row first.
void unpremultiplyFlipped(const std::vector<uint8_t>& glRows, int width, int height,
                          std::vector<uint8_t>& out) {
    const size_t stride = size_t(width) * 4;
    out.resize(stride * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &glRows[size_t(height - 1 - y) * stride];
        uint8_t* dst = &out[size_t(y) * stride];
        for (int x = 0; x < width; ++x, src += 4, dst += 4) {
            const unsigned a = src[3];
            for (int c = 0; c < 3; ++c) {
                // Adding half the divisor rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64)
                // / 128 = 128. Zero alpha has no colour to recover and would divide by zero. The
                // cap covers a colour larger than its alpha, which would not fit a byte.
                dst[c] = a == 0 ? 0 : uint8_t(std::min(255u, (src[c] * 255u + a / 2) / a));
            }
            dst[3] = uint8_t(a);
        }
    }
}

// Straight RGBA, top row first -> premultiplied, optionally flipped to bottom row first.
void premultiply(const std::vector<uint8_t>& pixels, int width, int height, bool flip,
                 std::vector<uint8_t>& out) {
    const size_t stride = size_t(width) * 4;
    out.resize(stride * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &pixels[size_t(flip ? height - 1 - y : y) * stride];
        uint8_t* dst = &out[size_t(y) * stride];
        for (int x = 0; x < width; ++x, src += 4, dst += 4) {
            const unsigned a = src[3];
            // 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100. Converted back that is 199,
            // so a trip through the GPU can lose a step.
            for (int c = 0; c < 3; ++c) dst[c] = uint8_t((src[c] * a + 127) / 255);
            dst[3] = uint8_t(a);
        }
    }
}

// The same, over the pixels themselves (no flip): for pixels the texture is handing over.
void premultiplyInPlace(std::vector<uint8_t>& pixels) {
    // The bound leaves out an incomplete last pixel, and an empty vector is left as it is. The
    // alpha byte itself is not changed.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
    }
}

}  // namespace

namespace {

// Uploads of at least this many bytes hand their freed pages back to the system.
constexpr size_t kTrimAfterBytes = size_t(1) << 20;

// Does nothing where the C library is not glibc, so callers need no condition of their own.
void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The highest vertex index is 4096 * 4 - 1 = 16383, which fits the 16-bit index buffer built in
// setUpObjects. A larger batch must stay within that index type.
constexpr int kMaxBatchQuads = 4096;
constexpr int kMaxClipDepth = 8;  // one stencil bit per level

// Quad vertices as the shaders read them: 20 bytes.
struct GpuVertex {
    // Design units for batched quads; present() stores NDC here and sets a projection that leaves
    // them alone.
    float x, y;
    // Straight colour, passed as a normalised attribute so that the shader sees 0 to 1.
    uint8_t r, g, b, a;
    float u, v;
};
static_assert(sizeof(GpuVertex) == 20, "tightly packed vertex");

// u_proj carries the scale in xy and the offset in zw. The vertex colour arrives straight and is
// premultiplied here, so both fragment shaders put out the premultiplied colour that applyBlend
// counts on.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_proj;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_proj.xy + u_proj.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
}
)";

// Texture and vertex colour are both premultiplied, so their product is too. A threshold of -1
// discards nothing, while 0 drops fully transparent pixels because the comparison includes
// equality.
const char* kTexturedFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c;
}
)";

// There is no sampler here, so the texture location of this program stays -1 after linking.
const char* kSolidFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
uniform float u_alphaThreshold;
void main() {
    if (v_color.a <= u_alphaThreshold) discard;
    gl_FragColor = v_color;
}
)";

// Matches whole words of a space-separated list, so a longer extension name that merely contains
// the wanted one is passed over. A null list, as eglQueryString returns on failure, holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// One EGL display per process, shared by every renderer and kept initialised once opened:
// terminating it unloads the driver, which leaks a little inside Mesa on every cycle.
struct SharedDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    // Set when the display came from the surfaceless platform, where setUp can try to do without a
    // pbuffer.
    bool surfaceless = false;
    // Remembers a failed opening, so later renderers fail at once without asking the driver or
    // logging again.
    bool failed = false;
};

SharedDisplay& sharedDisplay() {
    static SharedDisplay d;
    return d;
}

// Contexts this file created, so a host's context can be told from ours (GL thread only).
std::vector<EGLContext>& ownContexts() {
    static std::vector<EGLContext> contexts;
    return contexts;
}

// Opens the shared display on the first call and remembers the outcome. The surfaceless platform
// is tried first because it needs no window system; the default display is the fallback.
bool acquireDisplay() {
    SharedDisplay& d = sharedDisplay();
    if (d.display != EGL_NO_DISPLAY) return true;
    if (d.failed) return false;
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay dpy = EGL_NO_DISPLAY;
    bool surfaceless = false;
    if (hasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
        // This is an extension function, so it is looked up at run time. A null result falls
        // through to the default display.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (dpy != EGL_NO_DISPLAY && eglInitialize(dpy, nullptr, nullptr)) {
                surfaceless = true;
            } else {
                // A display that did not initialise is forgotten, which is what sends control to
                // the fallback below.
                dpy = EGL_NO_DISPLAY;
            }
        }
    }
    if (dpy == EGL_NO_DISPLAY) {
        dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
            ENG_LOGW("GLES2Renderer: no EGL display: error 0x%x", unsigned(eglGetError()));
            d.failed = true;  // asked once per process
            return false;
        }
    }
    d.display = dpy;
    d.surfaceless = surfaceless;
    return true;
}

// Returns 0 on failure, which GL does not use as a shader name, so the caller can test the result
// directly.
GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        ENG_LOGE("GLES2Renderer: shader compile failed: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

struct Program {
    GLuint id = 0;
    // GL reports -1 for a uniform the program lacks and ignores values set at that location.
    GLint proj = -1;
    GLint alphaThreshold = -1;
    GLint texture = -1;
};

bool linkProgram(const char* fragmentSource, Program& out) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    // One of the two may have compiled, so whichever exists is deleted.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Attribute locations take effect at link time, so they are bound before it. Both programs use
    // 0, 1 and 2, which lets flushBatch set up the same vertex pointers for either.
    glBindAttribLocation(prog, 0, "a_position");
    glBindAttribLocation(prog, 1, "a_color");
    glBindAttribLocation(prog, 2, "a_texCoord");
    glLinkProgram(prog);
    // GL keeps a deleted shader alive while it is attached, so the program still links and takes
    // its shaders along when it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(prog, sizeof info, nullptr, info);
        ENG_LOGE("GLES2Renderer: program link failed: %s", info);
        glDeleteProgram(prog);
        return false;
    }
    out.id = prog;
    out.proj = glGetUniformLocation(prog, "u_proj");
    out.alphaThreshold = glGetUniformLocation(prog, "u_alphaThreshold");
    out.texture = glGetUniformLocation(prog, "u_texture");
    return true;
}

// A framebuffer with a colour texture and a stencil buffer.
struct Target {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint stencil = 0;
    int width = 0;
    int height = 0;
};

// Works on a half-built target, since zero names are skipped, and resets the struct so that a
// second call does nothing.
void destroyTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.stencil) glDeleteRenderbuffers(1, &t.stencil);
    t = Target();
}

// initial: premultiplied rows, bottom first, or null for transparent.
bool createTarget(int width, int height, const uint8_t* initial, Target& t) {
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Without mipmaps GL's default minifying filter would leave the texture incomplete, and GLES2
    // needs edge clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, initial);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glGenRenderbuffers(1, &t.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Some drivers only take stencil packed with depth.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.stencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.stencil);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENG_LOGE("GLES2Renderer: framebuffer %dx%d incomplete: 0x%x", width, height, unsigned(status));
        // Deleting the bound framebuffer sets the binding back to 0, so a caller that goes on
        // drawing must bind its earlier framebuffer again.
        destroyTarget(t);
        return false;
    }
    return true;
}

// Maps design units onto NDC: ndc = pos * (sx, sy) + (tx, ty).
struct Projection {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    // Kept so that drawLine can turn a width in pixels into design units.
    float pixelsPerUnit = 1;
};

// Scales the design evenly until it covers the frame, centres it and lets the overflow be cut off.
// Design 100x100 in a 200x100 frame: scale 2, offY = (100 - 200) / 2 = -50, sy = 0.04, ty = -2, so
// y from 25 to 75 is visible. A design size that is not positive falls back to one unit per pixel.
Projection noBorderProjection(Size design, int width, int height) {
    if (design.width <= 0 || design.height <= 0) design = Size(float(width), float(height));
    // The larger ratio wins; the smaller one would leave borders.
    const float scale = std::max(float(width) / design.width, float(height) / design.height);
    const float offX = (float(width) - design.width * scale) / 2;
    const float offY = (float(height) - design.height * scale) / 2;
    Projection p;
    p.sx = 2 * scale / float(width);
    p.sy = 2 * scale / float(height);
    p.tx = 2 * offX / float(width) - 1;
    p.ty = 2 * offY / float(height) - 1;
    p.pixelsPerUnit = scale;
    return p;
}

// What a render-target pass saved of the drawing it interrupted.
struct SavedTarget {
    // The pass's own framebuffer, unlike the projection and clip fields below, which hold the
    // outer drawing's state.
    Target target;
    // Receives the pixels when the pass ends; retained from beginRenderTarget until then, or until
    // tearDown.
    Texture2D* texture = nullptr;
    Projection projection;
    int clipDepth = 0;
    std::vector<bool> clipStack;
};

}  // namespace

// Holds the EGL and GL state in one value, so assigning a fresh Impl returns the renderer to its
// state before setUp. Raw names are not freed by that assignment; tearDown has to free them first.
struct GLES2Renderer::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;  // 1x1 pbuffer when the display is not surfaceless
    // Compared with the context recorded in a texture's GPU slot to tell whether that name belongs
    // here. Zero until setUpObjects registers the renderer.
    uint64_t contextId = 0;

    Program textured;
    Program solid;
    GLuint vbo = 0;
    GLuint ibo = 0;
    Target frame;

    Projection projection;
    // Four vertices per quad, in the corner order the index buffer expects.
    std::vector<GpuVertex> vertices;
    GLuint batchTexture = 0;  // 0 = solid
    // Together with batchVersion this lets drawQuad recognise the texture of the previous quad
    // without asking for its GPU slot.
    const Texture2D* batchTexturePtr = nullptr;
    uint64_t batchVersion = 0;
    float alphaThreshold = -1;  // < 0: nothing discarded

    int clipDepth = 0;            // stencil levels in force
    std::vector<bool> clipStack;  // true = level was refused (too deep) and draws nothing
    // Open render-target passes, innermost last.
    std::vector<SavedTarget> targets;

    // Reused between uploads and render targets to save an allocation; its contents matter only
    // until the next glTexImage2D.
    std::vector<uint8_t> scratch;
    // Limits the depth warning to one per set-up, as the same scene would otherwise log it on
    // every frame.
    bool warnedDepth = false;

    // The last frame's fence: the next frame end waits on it, so at most one frame is queued
    // behind the one being drawn. Off-screen nothing else paces the driver, and each frame
    // queued unrendered holds its commands and buffers.
    PFNEGLCREATESYNCKHRPROC createSync = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroySync = nullptr;
    EGLSyncKHR lastFrameFence = EGL_NO_SYNC_KHR;
};

GLES2Renderer::GLES2Renderer(int width, int height, bool onHostContext)
    : m_impl(std::make_unique<Impl>()), m_width(width), m_height(height), m_onHostContext(onHostContext) {}

namespace {

// The upper limit is the texture limit, since the frame itself is a texture.
bool frameSizeAccepted(int width, int height) {
    return width > 0 && height > 0 && width <= Texture2D::kMaxSide && height <= Texture2D::kMaxSide;
}

}  // namespace

std::unique_ptr<GLES2Renderer> GLES2Renderer::create(int width, int height) {
    if (!frameSizeAccepted(width, height)) {
        ENG_LOGW("GLES2Renderer: create refused: frame %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<GLES2Renderer> r(new GLES2Renderer(width, height, false));
    // A failed setUp has left an empty Impl behind, so the destructor's own tearDown finds nothing
    // more to free.
    if (!r->setUp()) return nullptr;
    return r;
}

std::unique_ptr<GLES2Renderer> GLES2Renderer::createOnCurrentContext(int width, int height) {
    if (!frameSizeAccepted(width, height)) {
        ENG_LOGW("GLES2Renderer: create refused: frame %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<GLES2Renderer> r(new GLES2Renderer(width, height, true));
    if (!r->setUp()) return nullptr;
    return r;
}

// A context made by any renderer of this process is not a host's, so it is looked up in the list
// before the answer is yes.
bool GLES2Renderer::hostContextCurrent() {
    const EGLContext current = eglGetCurrentContext();
    if (current == EGL_NO_CONTEXT) return false;
    const std::vector<EGLContext>& own = ownContexts();
    return std::find(own.begin(), own.end(), current) == own.end();
}

GLES2Renderer::~GLES2Renderer() {
    tearDown();
}

// Borrows the current context or creates one, then builds the GL objects in it. Steps that fail
// after something was acquired undo it before returning, so the caller sees either a working
// renderer or an empty one.
bool GLES2Renderer::setUp() {
    Impl& m = *m_impl;
    if (m_onHostContext) {
        m.display = eglGetCurrentDisplay();
        m.context = eglGetCurrentContext();
        m.surface = eglGetCurrentSurface(EGL_DRAW);
        if (m.display == EGL_NO_DISPLAY || m.context == EGL_NO_CONTEXT) {
            ENG_LOGW("GLES2Renderer: no current host context");
            *m_impl = Impl();
            return false;
        }
        return setUpObjects();
    }
    if (!acquireDisplay()) return false;
    m.display = sharedDisplay().display;
    // The bound API is per-thread state and decides what kind of context eglCreateContext makes,
    // so it comes first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        ENG_LOGW("GLES2Renderer: no GLES API: error 0x%x", unsigned(eglGetError()));
        tearDown();
        return false;
    }
    // clang-format off
    const EGLint configAttribs[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(m.display, configAttribs, &config, 1, &count) || count < 1) {
        ENG_LOGW("GLES2Renderer: no GLES2 config: error 0x%x", unsigned(eglGetError()));
        tearDown();
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m.context = eglCreateContext(m.display, config, EGL_NO_CONTEXT, contextAttribs);
    if (m.context == EGL_NO_CONTEXT) {
        ENG_LOGW("GLES2Renderer: no GLES2 context: error 0x%x", unsigned(eglGetError()));
        tearDown();
        return false;
    }
    // Recorded before the remaining steps, so hostContextCurrent does not mistake this context for
    // a host's.
    ownContexts().push_back(m.context);
    ++g_contextsCreated;
    // Both are needed: a display from the surfaceless platform and the extension that lets a
    // context be current without a surface. Otherwise a 1x1 pbuffer serves, as drawing goes to the
    // frame texture and not to the surface.
    const bool surfaceless =
        sharedDisplay().surfaceless &&
        hasExtension(eglQueryString(m.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    if (!surfaceless) {
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        m.surface = eglCreatePbufferSurface(m.display, config, pbufferAttribs);
        if (m.surface == EGL_NO_SURFACE) {
            ENG_LOGW("GLES2Renderer: no pbuffer: error 0x%x", unsigned(eglGetError()));
            tearDown();
            return false;
        }
    }
    if (!eglMakeCurrent(m.display, m.surface, m.surface, m.context)) {
        ENG_LOGW("GLES2Renderer: make current failed: error 0x%x", unsigned(eglGetError()));
        tearDown();
        return false;
    }
    return setUpObjects();
}

// Expects the context to be current already; both the host path and the own-context path end here.
bool GLES2Renderer::setUpObjects() {
    Impl& m = *m_impl;
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_glRenderer = name ? name : "";

    if (!linkProgram(kTexturedFragmentShader, m.textured) || !linkProgram(kSolidFragmentShader, m.solid)) {
        tearDown();
        return false;
    }
    std::vector<GLushort> indices(size_t(kMaxBatchQuads) * 6);
    for (int q = 0; q < kMaxBatchQuads; ++q) {
        // Corners are stored bl, br, tl, tr: triangles (bl, br, tl) and (tl, br, tr).
        static const int kCorner[6] = {0, 1, 2, 2, 1, 3};
        // The second quad (q = 1) gets 4, 5, 6, 6, 5, 7. The indices do not change between
        // batches, so they are uploaded once.
        for (int i = 0; i < 6; ++i) indices[size_t(q) * 6 + size_t(i)] = GLushort(q * 4 + kCorner[i]);
    }
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.vbo);
    if (!createTarget(m_width, m_height, nullptr, m.frame)) {
        tearDown();
        return false;
    }
    glUseProgram(m.textured.id);
    // glUniform acts on the program in use, hence the glUseProgram before it. The sampler unit is
    // stored in the program, so setting it once is enough.
    glUniform1i(m.textured.texture, 0);
    m.vertices.reserve(size_t(kMaxBatchQuads) * 4);
    if (hasExtension(eglQueryString(m.display, EGL_EXTENSIONS), "EGL_KHR_fence_sync")) {
        m.createSync = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        m.clientWaitSync =
            reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        m.destroySync = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        // Either the three functions are there or none is used, because paceFrames tests
        // createSync alone.
        if (!m.createSync || !m.clientWaitSync || !m.destroySync) {
            m.createSync = nullptr;
            m.clientWaitSync = nullptr;
            m.destroySync = nullptr;
        }
    }
    m.contextId = registerTextureGpuContext(this);
    // GL holds an error until it is read, so this one check covers the calls above.
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        ENG_LOGE("GLES2Renderer: set-up failed: GL error 0x%x", unsigned(err));
        tearDown();
        return false;
    }
    return true;
}

// Frees what setUp built and ends with an empty Impl, so it can run after a partial set-up and
// again from the destructor. A fence exists only when destroySync was found, which is why the
// pointer is not tested.
void GLES2Renderer::tearDown() {
    Impl& m = *m_impl;
    if (m.contextId) unregisterTextureGpuContext(m.contextId);
    if (m.lastFrameFence != EGL_NO_SYNC_KHR && m.display != EGL_NO_DISPLAY)
        m.destroySync(m.display, m.lastFrameFence);
    if (m_onHostContext) {
        // The host's context outlives us: free our objects in it, unless it is gone already
        // (another context is current), whose objects went with it.
        if (m.context != EGL_NO_CONTEXT && eglGetCurrentContext() == m.context) {
            for (SavedTarget& s : m.targets) destroyTarget(s.target);
            destroyTarget(m.frame);
            if (m.textured.id) glDeleteProgram(m.textured.id);
            if (m.solid.id) glDeleteProgram(m.solid.id);
            if (m.vbo) glDeleteBuffers(1, &m.vbo);
            if (m.ibo) glDeleteBuffers(1, &m.ibo);
        }
    } else if (m.display != EGL_NO_DISPLAY) {
        // The context owns every GL object; destroying it frees them all.
        if (eglGetCurrentContext() == m.context)
            eglMakeCurrent(m.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m.context != EGL_NO_CONTEXT) {
            eglDestroyContext(m.display, m.context);
            // A stale handle left in the list could match a host context created later and make
            // hostContextCurrent deny it.
            std::vector<EGLContext>& own = ownContexts();
            own.erase(std::remove(own.begin(), own.end(), m.context), own.end());
        }
        if (m.surface != EGL_NO_SURFACE) eglDestroySurface(m.display, m.surface);
    }
    // Balances the retain in beginRenderTarget. Passes still open here are not read back, so their
    // textures keep the pixels they had.
    for (SavedTarget& s : m.targets) {
        if (s.texture) s.texture->release();
    }
    *m_impl = Impl();
}

namespace {

// The host or another renderer may have made its own context current since the last call, so
// methods call this before touching GL. The comparison avoids the cost of a needless switch.
void bindCurrent(EGLDisplay display, EGLSurface surface, EGLContext context) {
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, surface, surface, context);
}

}  // namespace

#ifndef NDEBUG
// Debug builds check close to the calls that may have failed; other builds rely on the checks in
// endFrame and readPixels.
#define GLES2_DEBUG_CHECK(where) checkGlErrors(m_glErrors, where)
#else
#define GLES2_DEBUG_CHECK(where) ((void)0)
#endif

namespace {

// Several errors can be pending at once, so reading goes on until GL reports none.
void checkGlErrors(int& counter, const char* where) {
    for (GLenum err; (err = glGetError()) != GL_NO_ERROR;) {
        ++counter;
        ENG_LOGE("GLES2Renderer: GL error: 0x%x after %s", unsigned(err), where);
    }
}

// Depth 3 gives levels = 7, so a pixel passes when its low three bits are set. The mask ignores
// higher bits, which may still hold shapes of clips already popped. Writing is switched off so
// that content cannot damage the levels.
void applyStencilTest(int depth) {
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Content shows where every level's bit is set.
    const GLuint levels = (1u << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(levels), levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void applyBlend(bool intoTarget) {
    glEnable(GL_BLEND);
    if (intoTarget) {
        // Source-alpha/one on straight colour is one/one on premultiplied colour.
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        // Ordinary source-over: the source colour already contains its alpha, so its factor is
        // one.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// The clear colour is premultiplied like the rest of the target. Colour and stencil write masks
// also restrict glClear, so both are opened first.
void clearTarget(Color4B c) {
    const float a = c.a / 255.f;
    glClearColor(c.r / 255.f * a, c.g / 255.f * a, c.b / 255.f * a, a);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

// Passes left open by an unfinished frame are ended first, so their textures still receive what
// was drawn. Quads still batched for that frame are dropped.
void GLES2Renderer::beginFrame(Size designSize) {
    Impl& m = *m_impl;
    bindCurrent(m.display, m.surface, m.context);
    while (!m.targets.empty()) endRenderTarget();
    m.vertices.clear();
    m.batchTexture = 0;
    m.batchTexturePtr = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
    glViewport(0, 0, m_width, m_height);
    // A host may have left these on; a scissor rectangle, for one, would limit the clear below to
    // part of the frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    clearTarget(m_clearColor);
    applyBlend(false);
    m.clipDepth = 0;
    m.clipStack.clear();
    applyStencilTest(0);
    m.alphaThreshold = -1;
    m.projection = noBorderProjection(designSize, m_width, m_height);
    m_stats = FrameStats();
}

// The order matters: open passes return to the frame, the batch is drawn under its clips, and only
// then are the clips dropped. Presenting follows because it copies the finished frame, and pacing
// comes last so the fence covers that copy too.
void GLES2Renderer::endFrame() {
    Impl& m = *m_impl;
    bindCurrent(m.display, m.surface, m.context);
    while (!m.targets.empty()) {
        ENG_LOGW("GLES2Renderer: frame ended inside a render target");
        endRenderTarget();
    }
    flushBatch();
    if (!m.clipStack.empty()) {
        ENG_LOGW("GLES2Renderer: frame ended with %zu clips open", m.clipStack.size());
        m.clipStack.clear();
        m.clipDepth = 0;
        applyStencilTest(0);
    }
    if (m_onHostContext) present();
    paceFrames();
    checkGlErrors(m_glErrors, "frame");
    // Taken after the last draw; beginFrame sets the running counters back to zero.
    m_lastStats = m_stats;
}

void GLES2Renderer::paceFrames() {
    Impl& m = *m_impl;
    if (!m.createSync) {
        // Without fences the wait is for this very frame, which bounds the queue at the price of
        // overlap between CPU and GPU.
        glFinish();
        return;
    }
    // The fence stands behind this frame's commands, and the flush submits it so that a later wait
    // can finish. The wait then is for the frame before: ending frame 5 waits for frame 4.
    EGLSyncKHR fence = m.createSync(m.display, EGL_SYNC_FENCE_KHR, nullptr);
    glFlush();
    if (m.lastFrameFence != EGL_NO_SYNC_KHR) {
        m.clientWaitSync(m.display, m.lastFrameFence, 0, EGL_FOREVER_KHR);
        m.destroySync(m.display, m.lastFrameFence);
    }
    // Without a fence this frame is finished now rather than left unbounded.
    if (fence == EGL_NO_SYNC_KHR) glFinish();
    m.lastFrameFence = fence;
}

// Copies the frame texture to framebuffer 0 with one full-screen quad. It reuses the shared vertex
// buffer, so the pending batch has to be flushed before the call, as endFrame does.
void GLES2Renderer::present() {
    Impl& m = *m_impl;
    // The frame texture's first row is the bottom one, as the window's.
    static const GpuVertex kScreen[4] = {
        {-1, -1, 255, 255, 255, 255, 0, 0},
        {1, -1, 255, 255, 255, 255, 1, 0},
        {-1, 1, 255, 255, 255, 255, 0, 1},
        {1, 1, 255, 255, 255, 255, 1, 1},
    };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_STENCIL_TEST);
    // The copy replaces what is there, alpha included; the threshold of -1 below keeps transparent
    // pixels from being skipped.
    glDisable(GL_BLEND);
    glUseProgram(m.textured.id);
    // The corners are already NDC, so the projection is scale one and offset zero.
    glUniform4f(m.textured.proj, 1, 1, 0, 0);
    glUniform1f(m.textured.alphaThreshold, -1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.frame.color);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof kScreen), kScreen, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    // Later draws and reads expect the frame to be bound and blending to be on, so both are put
    // back, and the batch forgets its texture.
    glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
    m.batchTexture = 0;
    m.batchTexturePtr = nullptr;
    applyBlend(false);
}

// Open passes and pending quads are finished first. The new frame starts transparent and the old
// picture is not carried over; viewport and projection stay as they were until the next
// beginFrame.
bool GLES2Renderer::resize(int width, int height) {
    Impl& m = *m_impl;
    if (width == m_width && height == m_height) return true;
    if (!frameSizeAccepted(width, height) || m.context == EGL_NO_CONTEXT) {
        ENG_LOGW("GLES2Renderer: resize to %dx%d refused", width, height);
        return false;
    }
    bindCurrent(m.display, m.surface, m.context);
    while (!m.targets.empty()) endRenderTarget();
    flushBatch();
    // The new target is built before the old one is freed, so a failure leaves the renderer with
    // its frame and size intact.
    Target next;
    if (!createTarget(width, height, nullptr, next)) {
        glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
        return false;
    }
    destroyTarget(m.frame);
    m.frame = next;
    m_width = width;
    m_height = height;
    return true;
}

// Draws the pending quads with the projection, threshold, stencil and framebuffer in force at this
// moment. An empty batch returns early and does not count as a draw call.
void GLES2Renderer::flushBatch() {
    Impl& m = *m_impl;
    if (m.vertices.empty()) return;
    const Program& p = m.batchTexture ? m.textured : m.solid;
    glUseProgram(p.id);
    // Uniform values belong to a program, and the two programs take turns, so they are sent with
    // each batch.
    glUniform4f(p.proj, m.projection.sx, m.projection.sy, m.projection.tx, m.projection.ty);
    glUniform1f(p.alphaThreshold, m.alphaThreshold);
    if (m.batchTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m.batchTexture);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // Specifying the whole store anew lets the driver use fresh memory instead of waiting for a
    // draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(GpuVertex)), m.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    const GLsizei quads = GLsizei(m.vertices.size() / 4);
    // Four vertices become six indices: 10 quads are 40 vertices and 60 indices, read from the
    // start of the index buffer.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++m_stats.drawCalls;
    m.vertices.clear();
}

// Adds one quad to the batch, uploading the texture first when the GPU copy is absent or outdated.
// A null texture means solid colour and keeps name 0.
void GLES2Renderer::drawQuad(const Texture2D* tex, const V2F_C4B_T2F_Quad& quad) {
    Impl& m = *m_impl;
    if (!m.clipStack.empty() && m.clipStack.back()) return;  // inside a refused clip
    bindCurrent(m.display, m.surface, m.context);
    GLuint name = 0;
    if (tex) {
        if (!tex->hasImage()) return;
        // The version is part of the test because a texture can change its pixels while its
        // address stays the same.
        if (tex == m.batchTexturePtr && tex->getVersion() == m.batchVersion) {
            name = m.batchTexture;
        } else {
            const Texture2D::GpuSlot& slot = tex->gpuSlot();
            if (slot.context == m.contextId && slot.version == tex->getVersion()) {
                name = slot.name;
            } else {
                // An outdated copy in this context keeps its name and gets new pixels. A slot from
                // another context, for instance before reloadContext, is of no use here, so a new
                // name is generated.
                name = slot.context == m.contextId ? slot.name : 0;
                // The pending batch may still use the old pixels of this name.
                if (name && name == m.batchTexture) flushBatch();
                if (!name) glGenTextures(1, &name);
                glBindTexture(GL_TEXTURE_2D, name);
                const GLint filter = tex->isAntiAlias() ? GL_LINEAR : GL_NEAREST;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                // Pixels a texture can have again (from its file) are premultiplied in place and let
                // go once the GPU holds them; others are kept and premultiplied into the scratch.
                std::vector<uint8_t> handed = tex->takePixels();
                // An empty result means the texture kept its pixels, so they are converted in the
                // scratch and stay straight for later use.
                if (!handed.empty()) {
                    premultiplyInPlace(handed);
                } else {
                    premultiply(tex->getPixels(), tex->getPixelsWide(), tex->getPixelsHigh(), false,
                                m.scratch);
                }
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex->getPixelsWide(), tex->getPixelsHigh(), 0,
                             GL_RGBA, GL_UNSIGNED_BYTE, handed.empty() ? m.scratch.data() : handed.data());
                // Recorded with the version just uploaded, so the next quad with this texture
                // skips the upload until the version changes.
                tex->setGpuSlot({m.contextId, name, tex->getVersion()});
                if (handed.size() >= kTrimAfterBytes) {
                    // A large picture's pixels, freed amid the heap, would stay resident with
                    // malloc; the driver holds its own copy now, so give the pages back.
                    std::vector<uint8_t>().swap(handed);
                    trimHeap();
                }
                ++m_stats.textureUploads;
                GLES2_DEBUG_CHECK("texture upload");
            }
        }
    }
    // One draw call can use one texture, and the index buffer ends at kMaxBatchQuads, so either
    // limit closes the batch before this quad is added.
    if (name != m.batchTexture || m.vertices.size() >= size_t(kMaxBatchQuads) * 4) {
        flushBatch();
        GLES2_DEBUG_CHECK("draw");
    }
    m.batchTexture = name;
    m.batchTexturePtr = tex;
    m.batchVersion = tex ? tex->getVersion() : 0;
    // The order has to match kCorner in setUpObjects; swapping two corners would fold the quad.
    for (const V2F_C4B_T2F* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        m.vertices.push_back(
            {v->pos.x, v->pos.y, v->color.r, v->color.g, v->color.b, v->color.a, v->u, v->v});
    }
    ++m_stats.quads;
}

// Builds a thin solid quad around the segment. A zero-length segment has no direction to take a
// normal from and draws nothing.
void GLES2Renderer::drawLine(Vec2 a, Vec2 b, Color4B color, float width) {
    const Vec2 d = b - a;
    const float len = d.length();
    if (len <= 0) return;
    // The width is in pixels and at least one: width 1 at 2 pixels per unit gives 1 / 2 / 2 = 0.25
    // units to either side. With the threshold off, the quad is then a pixel wide whatever the
    // design scale.
    const float halfWidth = std::max(width, 1.f) / m_impl->projection.pixelsPerUnit / 2;
    const Vec2 n = Vec2(-d.y / len, d.x / len) * halfWidth;
    V2F_C4B_T2F_Quad q;
    q.bl.pos = a + n;
    q.br.pos = a - n;
    q.tl.pos = b + n;
    q.tr.pos = b - n;
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    drawQuad(nullptr, q);
}

// Draws the shape into one stencil bit, then limits later drawing to pixels where this bit and
// those of the outer levels are set. An accepted or refused call adds one entry to clipStack, so
// it needs its own popClip.
void GLES2Renderer::pushClip(std::function<void()> drawStencil, float alphaThreshold, bool inverted) {
    Impl& m = *m_impl;
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    ++m_stats.clips;
    // A clip inside a refused one is refused as well, without another warning.
    const bool refused = !m.clipStack.empty() && m.clipStack.back();
    if (refused || m.clipDepth >= kMaxClipDepth) {
        // Too deep for the stencil bits: draw nothing rather than draw unclipped.
        if (!refused && !m.warnedDepth) {
            ENG_LOGW("GLES2Renderer: clip refused: deeper than %d levels", kMaxClipDepth);
            m.warnedDepth = true;
        }
        m.clipStack.push_back(true);
        return;
    }
    const int level = m.clipDepth + 1;
    // Level 3 uses bit value 4. The stencil mask confines both the clear and the shape to this
    // bit, so the outer levels survive.
    const GLuint bit = 1u << (level - 1);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // Normally the bit starts at 0 and the shape sets it; inverted, it starts at 1 and the shape
    // erases it.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // GL_NEVER fails every fragment, and the failing operation writes the reference value, so the
    // shape reaches the stencil buffer whatever the outer clips are.
    glStencilFunc(GL_NEVER, inverted ? 0 : GLint(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    // A threshold of 1 or more means every drawn stencil pixel counts.
    m.alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1;
    if (drawStencil) drawStencil();
    // The shape's quads may still be in the batch and must be drawn before the threshold, colour
    // mask and stencil test change back.
    flushBatch();
    m.alphaThreshold = -1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m.clipDepth = level;
    m.clipStack.push_back(false);
    applyStencilTest(m.clipDepth);
    GLES2_DEBUG_CHECK("clip");
}

// Quads drawn inside the clip are flushed while it still applies. The level's bit is not erased,
// since the next pushClip at that level clears it. A refused entry had not raised the depth, so
// nothing else changes for it.
void GLES2Renderer::popClip() {
    Impl& m = *m_impl;
    if (m.clipStack.empty()) {
        ENG_LOGW("GLES2Renderer: popClip without pushClip");
        return;
    }
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    const bool refused = m.clipStack.back();
    m.clipStack.pop_back();
    if (refused) return;
    --m.clipDepth;
    applyStencilTest(m.clipDepth);
}

// Redirects drawing into a temporary framebuffer as large as the texture. The texture itself
// receives the result in endRenderTarget, so until then it shows its old pixels. False means
// nothing was begun and no endRenderTarget is due.
bool GLES2Renderer::beginRenderTarget(Texture2D* target, bool clear, Color4B clearColor) {
    Impl& m = *m_impl;
    if (!target || target->getPixels().empty()) return false;
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    const int w = target->getPixelsWide();
    const int h = target->getPixelsHigh();
    SavedTarget saved;
    // Existing pixels are kept by uploading them as the starting picture, flipped because GL's
    // first row is the bottom one.
    if (!clear) premultiply(target->getPixels(), w, h, true, m.scratch);
    if (!createTarget(w, h, clear ? nullptr : m.scratch.data(), saved.target)) {
        // The failed attempt changed the framebuffer binding, so the innermost open pass, or else
        // the frame, is bound again.
        const GLuint outer = m.targets.empty() ? m.frame.fbo : m.targets.back().target.fbo;
        glBindFramebuffer(GL_FRAMEBUFFER, outer);
        return false;
    }
    // Keeps the texture alive while the pass is open, even if its owner lets go of it.
    target->retain();
    saved.texture = target;
    saved.projection = m.projection;
    saved.clipDepth = m.clipDepth;
    // Outer clips do not apply inside the pass, whose stencil buffer is its own; they are set
    // aside until it ends.
    saved.clipStack = std::move(m.clipStack);
    m.targets.push_back(std::move(saved));
    glViewport(0, 0, w, h);
    if (clear) {
        clearTarget(clearColor);
    } else {
        // A new stencil buffer has undefined contents. The colour is left alone here because it
        // holds the uploaded picture.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    m.clipDepth = 0;
    m.clipStack.clear();
    applyStencilTest(0);
    applyBlend(true);
    // The texture's own size serves as the design size, so one unit is one pixel with the origin
    // at the bottom left.
    m.projection = noBorderProjection(Size(float(w), float(h)), w, h);
    GLES2_DEBUG_CHECK("render target begin");
    return true;
}

// Reads the innermost pass back into its texture and restores the drawing it interrupted. The read
// makes the CPU wait for the GPU, so a pass costs more than its draw calls.
void GLES2Renderer::endRenderTarget() {
    Impl& m = *m_impl;
    if (m.targets.empty()) {
        ENG_LOGW("GLES2Renderer: endRenderTarget without beginRenderTarget");
        return;
    }
    bindCurrent(m.display, m.surface, m.context);
    // The remaining quads belong to the pass and have to land before its pixels are read.
    flushBatch();
    SavedTarget saved = std::move(m.targets.back());
    m.targets.pop_back();
    const int w = saved.target.width;
    const int h = saved.target.height;
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t> pixels;
    unpremultiplyFlipped(rows, w, h, pixels);
    // The pixels go in straight and top row first, the form drawQuad expects when it uploads a
    // texture. The retain of beginRenderTarget is given back afterwards.
    saved.texture->initWithPixels(w, h, std::move(pixels));
    saved.texture->release();
    destroyTarget(saved.target);

    const bool nested = !m.targets.empty();
    glBindFramebuffer(GL_FRAMEBUFFER, nested ? m.targets.back().target.fbo : m.frame.fbo);
    glViewport(0, 0, nested ? m.targets.back().target.width : m_width,
               nested ? m.targets.back().target.height : m_height);
    m.projection = saved.projection;
    m.clipDepth = saved.clipDepth;
    m.clipStack = std::move(saved.clipStack);
    // The outer framebuffer's stencil bits were not touched by the pass, so restoring the depth is
    // enough to bring its clips back.
    applyStencilTest(m.clipDepth);
    // An enclosing pass goes on with additive blending, the frame with source-over.
    applyBlend(nested);
    GLES2_DEBUG_CHECK("render target end");
}

// Returns the frame as straight RGBA, top row first, even while a render target is open. Pending
// quads go to whichever framebuffer is bound before the binding is switched, and the binding is
// put back afterwards.
std::vector<uint8_t> GLES2Renderer::readPixels() {
    Impl& m = *m_impl;
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    std::vector<uint8_t> rows(size_t(m_width) * size_t(m_height) * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    checkGlErrors(m_glErrors, "read pixels");
    std::vector<uint8_t> out;
    unpremultiplyFlipped(rows, m_width, m_height, out);
    return out;
}

// Counts y from the bottom, as GL does, so y = 0 here is the last row of readPixels. Outside the
// frame the answer is transparent black.
Color4B GLES2Renderer::pixelAt(int x, int y) {
    Impl& m = *m_impl;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    std::vector<uint8_t> px(4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    std::vector<uint8_t> out;
    unpremultiplyFlipped(px, 1, 1, out);
    return Color4B(out[0], out[1], out[2], out[3]);
}

// Submits the batch and blocks until the GPU has carried out what was queued.
void GLES2Renderer::finish() {
    Impl& m = *m_impl;
    bindCurrent(m.display, m.surface, m.context);
    flushBatch();
    glFinish();
}

// Rebuilds the GL objects from nothing: the frame is transparent afterwards and open clips and
// passes are gone. On failure the renderer is left without a context.
bool GLES2Renderer::reloadContext() {
    tearDown();
    if (!setUp()) {
        ENG_LOGE("GLES2Renderer: context reload failed");
        return false;
    }
    return true;
}

// Can be called while another context is current, so it switches to its own, where the name has
// its meaning, and switches back. If no context was current before, this one stays current.
void GLES2Renderer::releaseGpuTexture(uint32_t name) {
    Impl& m = *m_impl;
    if (m.context == EGL_NO_CONTEXT) return;
    const EGLContext prevContext = eglGetCurrentContext();
    const EGLSurface prevDraw = eglGetCurrentSurface(EGL_DRAW);
    const EGLSurface prevRead = eglGetCurrentSurface(EGL_READ);
    const EGLDisplay prevDisplay = eglGetCurrentDisplay();
    if (prevContext != m.context) eglMakeCurrent(m.display, m.surface, m.surface, m.context);
    // Pending quads still need the texture, so they are drawn before it is deleted. Forgetting the
    // name matters too, since GL may hand the same number to the next texture.
    if (name == m.batchTexture) {
        flushBatch();
        m.batchTexture = 0;
        m.batchTexturePtr = nullptr;
    }
    GLuint n = name;
    glDeleteTextures(1, &n);
    if (prevContext != m.context && prevContext != EGL_NO_CONTEXT) {
        eglMakeCurrent(prevDisplay, prevDraw, prevRead, prevContext);
    }
}

#else  // no GLES2 at build time: create() always reports unavailable.

// The unique_ptr in the class needs a complete type for its destructor, so an empty one is
// defined. The pointer stays null in this build, which is why the stubs do not touch it.
struct GLES2Renderer::Impl {};

GLES2Renderer::GLES2Renderer(int width, int height, bool onHostContext)
    : m_width(width), m_height(height), m_onHostContext(onHostContext) {}
std::unique_ptr<GLES2Renderer> GLES2Renderer::create(int, int) {
    ENG_LOGW("GLES2Renderer: built without EGL/GLES2");
    return nullptr;
}
std::unique_ptr<GLES2Renderer> GLES2Renderer::createOnCurrentContext(int, int) {
    ENG_LOGW("GLES2Renderer: built without EGL/GLES2");
    return nullptr;
}
bool GLES2Renderer::hostContextCurrent() {
    return false;
}
// The stubs below give every declared method a definition, so callers link the same way in both
// builds and get false, empty or transparent results.
bool GLES2Renderer::setUpObjects() {
    return false;
}
void GLES2Renderer::present() {}
void GLES2Renderer::paceFrames() {}
bool GLES2Renderer::resize(int, int) {
    return false;
}
GLES2Renderer::~GLES2Renderer() = default;
bool GLES2Renderer::setUp() {
    return false;
}
void GLES2Renderer::tearDown() {}
void GLES2Renderer::flushBatch() {}
void GLES2Renderer::beginFrame(Size) {}
void GLES2Renderer::endFrame() {}
void GLES2Renderer::drawQuad(const Texture2D*, const V2F_C4B_T2F_Quad&) {}
void GLES2Renderer::drawLine(Vec2, Vec2, Color4B, float) {}
void GLES2Renderer::pushClip(std::function<void()>, float, bool) {}
void GLES2Renderer::popClip() {}
bool GLES2Renderer::beginRenderTarget(Texture2D*, bool, Color4B) {
    return false;
}
void GLES2Renderer::endRenderTarget() {}
std::vector<uint8_t> GLES2Renderer::readPixels() {
    return {};
}
Color4B GLES2Renderer::pixelAt(int, int) {
    return Color4B(0, 0, 0, 0);
}
void GLES2Renderer::finish() {}
bool GLES2Renderer::reloadContext() {
    return false;
}
void GLES2Renderer::releaseGpuTexture(uint32_t) {}

#endif

// Shared by both builds. The frame is flushed and read through readPixels, then written over an
// existing file at the path.
bool GLES2Renderer::saveFrame(const std::string& path) {
    const std::vector<uint8_t> png = encodePng(m_width, m_height, readPixels());
    bool saved = false;
    // No encoded bytes counts as a failure, and the file is then not opened, so an earlier one
    // stays untouched.
    if (!png.empty()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        // Closing writes out what the stream still buffers, so a disk error at that point shows in
        // the fail() test; a file that could not be opened ends there too.
        out.close();
        saved = !out.fail();
    }
    if (!saved) {
        ENG_LOGW("GLES2Renderer: save frame failed: %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
