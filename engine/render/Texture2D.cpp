/*
 * Keeps a picture's RGBA bytes, or a source that makes them on demand, together with the slot
 * naming its GPU copy. Successful inits and real filter changes raise m_version, so a copy made
 * from an older state can be recognised. GPU contexts are reached by id through a registry, which
 * lets a texture outlive a context that has unregistered.
 */
#include "engine/render/Texture2D.h"

#include <cstring>
#include <unordered_map>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Ids count up from 1 and are not reused, so a stale id cannot find a newer context, and 0 can
// stand for none.
struct GpuContextRegistry {
    uint64_t nextId = 1;
    std::unordered_map<uint64_t, TextureGpuContext*> live;
};

GpuContextRegistry& registry() {
    static GpuContextRegistry r;
    return r;
}

bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= Texture2D::kMaxSide && height <= Texture2D::kMaxSide;
}

}  // namespace

uint64_t registerTextureGpuContext(TextureGpuContext* ctx) {
    GpuContextRegistry& r = registry();
    uint64_t id = r.nextId++;
    r.live[id] = ctx;
    return id;
}

void unregisterTextureGpuContext(uint64_t id) {
    registry().live.erase(id);
}

TextureGpuContext* findTextureGpuContext(uint64_t id) {
    auto& live = registry().live;
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

Texture2D* Texture2D::create() {
    return createRef<Texture2D>();
}

Texture2D* Texture2D::createWithPixels(int width, int height, const uint8_t* rgba) {
    Texture2D* tex = new Texture2D();
    if (!tex->initWithPixels(width, height, rgba)) {
        // Deleted directly, as autorelease() has not been called yet.
        delete tex;
        return nullptr;
    }
    tex->autorelease();
    return tex;
}

Texture2D::~Texture2D() {
    releaseGpu();
}

bool Texture2D::initWithPixels(int width, int height, const uint8_t* rgba) {
    if (!validSize(width, height)) {
        ENG_LOGW("Texture2D: init refused: size %dx%d", width, height);
        return false;
    }
    // The size check has to come first: a negative side cast to size_t would ask for a huge
    // buffer. Null rgba leaves all bytes 0, which is transparent.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
    if (rgba) std::memcpy(pixels.data(), rgba, pixels.size());
    return initWithPixels(width, height, std::move(pixels));
}

// The byte count must match exactly, e.g. 24 for 2 x 3. A refused call leaves the old picture and
// version untouched.
bool Texture2D::initWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!validSize(width, height) || rgba.size() != size_t(width) * size_t(height) * 4) {
        ENG_LOGW("Texture2D: init refused: size %dx%d with %zu bytes", width, height, rgba.size());
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    m_source = nullptr;
    ++m_version;
    return true;
}

bool Texture2D::initWithSource(int width, int height, PixelSource source) {
    if (!validSize(width, height) || !source) {
        ENG_LOGW("Texture2D: init refused: size %dx%d%s", width, height, source ? "" : " without a source");
        return false;
    }
    m_width = width;
    m_height = height;
    // Emptying the pixels is what makes getPixels() run the new source; clear() alone would keep
    // the memory reserved.
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_source = std::move(source);
    ++m_version;
    return true;
}

// Runs the source on first use and keeps the result, so the returned reference shows new contents
// after an init and none after takePixels() on a sourced texture.
const std::vector<uint8_t>& Texture2D::getPixels() const {
    if (m_pixels.empty() && m_source) {
        m_pixels = m_source(m_width, m_height);
        // A source that breaks its word leaves a transparent picture of the known size.
        if (m_pixels.size() != size_t(m_width) * size_t(m_height) * 4)
            m_pixels.assign(size_t(m_width) * size_t(m_height) * 4, 0);
    }
    return m_pixels;
}

// Swaps the pixels out, so the next getPixels() runs the source again. Without a source the kept
// bytes are the only copy, so they stay and the result is empty.
std::vector<uint8_t> Texture2D::takePixels() const {
    if (!m_source) return {};
    getPixels();
    std::vector<uint8_t> out;
    out.swap(m_pixels);
    return out;
}

Color4B Texture2D::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &getPixels()[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Texture2D::setAliasTexParameters() {
    // Only a real change raises the version; repeating the call does not make the GPU copy look
    // outdated.
    if (m_antiAlias) ++m_version;
    m_antiAlias = false;
}

void Texture2D::setAntiAliasTexParameters() {
    if (!m_antiAlias) ++m_version;
    m_antiAlias = true;
}

void Texture2D::setGpuSlot(const GpuSlot& slot) const {
    // Setting the same context and name again must not free the GPU texture still in use.
    if (m_gpu.context && (m_gpu.context != slot.context || m_gpu.name != slot.name)) releaseGpu();
    m_gpu = slot;
}

void Texture2D::releaseGpu() const {
    if (m_gpu.context && m_gpu.name) {
        if (TextureGpuContext* ctx = findTextureGpuContext(m_gpu.context)) ctx->releaseGpuTexture(m_gpu.name);
    }
    m_gpu = GpuSlot();
}

}  // namespace eng
