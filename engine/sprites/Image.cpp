/*
 * Holds one RGBA picture and fills it from PNG or JPEG bytes or from raw pixels. The signature is
 * compared with the requested format before ImageDecoder does the work, and a failed decode leaves
 * the image empty.
 */
#include "engine/sprites/Image.h"

#include <cstring>

#include "engine/base/Log.h"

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
    // The length is tested before the compare, so short input is not read past its end.
    if (data && len >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) return Format::PNG;
    if (data && len >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::JPEG;
    return Format::Unknown;
}

bool Image::initWithImageData(const uint8_t* data, size_t len) {
    return initWithImageData(data, len, detectFormat(data, len));
}

bool Image::initWithImageData(const uint8_t* data, size_t len, Format format, const ImageLimits& limits) {
    m_width = m_height = 0;
    // Emptied before the checks, so an earlier picture does not outlive a failed decode.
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
    std::string error;
    const auto kind = format == Format::PNG ? ImageDecoder::Kind::PNG : ImageDecoder::Kind::JPEG;
    if (!ImageDecoder::decode(data, len, kind, limits, m_width, m_height, m_pixels, error)) {
        m_width = m_height = 0;
        ENG_LOGE("Image: decode failed: %s of %zu bytes: %s", imageFormatName(format), len,
                 logEscape(error).c_str());
        return false;
    }
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    // Unlike a failed decode, a refusal here keeps the current picture.
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        ENG_LOGE("Image: raw pixels refused: %dx%d", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    // The source must hold width * height * 4 bytes, at most 8192 * 8192 * 4 = 268435456.
    m_pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

std::vector<uint8_t> Image::takeData() {
    std::vector<uint8_t> out;
    // The swap hands over the buffer without copying pixels and leaves m_pixels empty.
    out.swap(m_pixels);
    m_width = m_height = 0;
    return out;
}

}  // namespace eng
