#include "engine/sprites/Image.h"

#include <cstring>
#include <limits>

#include "engine/base/Log.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

const char* imageFormatName(Image::Format format) {
    switch (format) {
        case Image::Format::PNG:
            return "PNG";
        case Image::Format::JPEG:
            return "JPEG";
        case Image::Format::Unknown:
            break;
    }
    return "unknown";
}

Image::Format Image::detectFormat(const uint8_t* data, size_t len) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && len >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) return Format::PNG;
    if (data && len >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::JPEG;
    return Format::Unknown;
}

bool Image::initWithImageData(const uint8_t* data, size_t len) {
    return initWithImageData(data, len, detectFormat(data, len));
}

bool Image::initWithImageData(const uint8_t* data, size_t len, Format format) {
    m_width = m_height = 0;
    m_pixels.clear();
    if (format == Format::Unknown) {
        ENG_LOGE("Image: decode failed: neither PNG nor JPEG (%zu bytes)", len);
        return false;
    }
    Format found = detectFormat(data, len);
    if (found != format) {
        ENG_LOGE("Image: decode failed: expected %s, data is %s (%zu bytes)", imageFormatName(format),
                 imageFormatName(found), len);
        return false;
    }
    if (len > static_cast<size_t>(std::numeric_limits<int>::max())) {
        ENG_LOGE("Image: decode failed: %zu bytes is too large", len);
        return false;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data);
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(len), &w, &h, &comp)) {
        ENG_LOGE("Image: decode failed: %s header: %s", imageFormatName(format), stbi_failure_reason());
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        ENG_LOGE("Image: decode failed: %dx%d is outside 1..%d", w, h, kMaxSide);
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(len), &w, &h, &comp, 4);
    if (!pixels) {
        ENG_LOGE("Image: decode failed: %s: %s", imageFormatName(format), stbi_failure_reason());
        return false;
    }
    m_width = w;
    m_height = h;
    m_pixels.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        ENG_LOGE("Image: raw pixels refused: %dx%d", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

std::vector<uint8_t> Image::takeData() {
    std::vector<uint8_t> out;
    out.swap(m_pixels);
    m_width = m_height = 0;
    return out;
}

}  // namespace eng
