#include "engine/sprites/ImageEncoder.h"

#include <climits>

// The one instance of stb_image_write in the build: frame captures and test pictures go through
// encodePng; the asset generator compiles this file too and takes its JPEG writer from here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

namespace {

void append(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    // The encoder counts its bytes in int.
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 4;
    if (bytes + uint64_t(height) > uint64_t(INT_MAX) || rgba.size() < bytes) return out;
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) out.clear();
    return out;
}

}  // namespace eng
