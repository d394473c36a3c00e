#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// A renderer context that owns GPU copies of textures. Textures name the context by id, so a
// texture freed after its context is gone never touches a dead GL object.
class TextureGpuContext {
public:
    virtual ~TextureGpuContext() = default;
    // Frees one GPU texture created in this context (called on the GL thread).
    virtual void releaseGpuTexture(uint32_t name) = 0;
};

// Live contexts by id; ids are never reused, so a stale id simply finds nothing.
uint64_t registerTextureGpuContext(TextureGpuContext* ctx);
void unregisterTextureGpuContext(uint64_t id);
TextureGpuContext* findTextureGpuContext(uint64_t id);

// RGBA8888 image. Rows run top to bottom, straight (not premultiplied) alpha. A renderer uploads
// it lazily and keeps the GPU name here, so the null renderer never touches GL.
// Pixels given outright are kept (a GL-context reload re-uploads them). A texture made from a
// pixel source (a file) knows only its size until its pixels are first needed, and a renderer
// that has uploaded them may let them go: the source brings them back when asked again.
class Texture2D : public Ref {
public:
    static Texture2D* create();
    // width x height RGBA8888, copied; null rgba = fully transparent.
    static Texture2D* createWithPixels(int width, int height, const uint8_t* rgba);

    Texture2D() = default;
    ~Texture2D() override;

    bool init() { return true; }
    // Replaces the image; false (and nothing changed) for a non-positive or oversized size.
    bool initWithPixels(int width, int height, const uint8_t* rgba);
    bool initWithPixels(int width, int height, std::vector<uint8_t> rgba);
    // Gives exactly width x height RGBA8888 pixels, whatever happens to the source.
    using PixelSource = std::function<std::vector<uint8_t>(int width, int height)>;
    // Replaces the image with one of this size whose pixels come from `source` when needed;
    // false (and nothing changed) for a bad size or no source.
    bool initWithSource(int width, int height, PixelSource source);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    bool hasImage() const { return m_width > 0 && m_height > 0; }
    // The pixels, fetched from the source first if they are not held.
    const std::vector<uint8_t>& getPixels() const;
    // Whether held pixels can be let go and had again from the source.
    bool pixelsRestorable() const { return bool(m_source); }
    bool pixelsHeld() const { return !m_pixels.empty(); }
    // For an upload: hands over the pixels of a restorable texture (fetched if need be), which
    // then holds none until they are needed again. Empty for a texture without a source.
    std::vector<uint8_t> takePixels() const;
    // Pixel (x, y), y counted from the top row; transparent outside the image.
    Color4B pixelAt(int x, int y) const;

    // Nearest (alias) or linear (anti-alias, the default) sampling.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAntiAlias() const { return m_antiAlias; }

    // Bumped on every change of pixels or sampling, so renderers know to re-upload.
    uint64_t getVersion() const { return m_version; }

    // GPU copy bookkeeping for renderers.
    struct GpuSlot {
        uint64_t context = 0;  // 0 = not uploaded
        uint32_t name = 0;
        uint64_t version = 0;
    };
    const GpuSlot& gpuSlot() const { return m_gpu; }
    // Records the GPU copy made by a context; frees the previous one if that context still lives.
    void setGpuSlot(const GpuSlot& slot) const;
    // Frees the GPU copy (if its context still lives) and forgets it.
    void releaseGpu() const;

    // Largest accepted side, in pixels.
    static constexpr int kMaxSide = 8192;

private:
    int m_width = 0;
    int m_height = 0;
    mutable std::vector<uint8_t> m_pixels;
    PixelSource m_source;
    bool m_antiAlias = true;
    uint64_t m_version = 1;
    mutable GpuSlot m_gpu;
};

}  // namespace eng
