#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/sprites/ImageDecoder.h"

namespace eng {

// A decoded picture: RGBA8888 rows, top row first.
class Image : public Ref {
public:
    enum class Format { PNG, JPEG, Unknown };

    // Largest width or height of raw pixels; decoded pictures are held to their ImageLimits.
    static constexpr int kMaxSide = 8192;

    static Format detectFormat(const uint8_t* data, size_t len);

    // Decodes bytes that must carry the signature of `format`; false (and a log line) when
    // the signature does not match, the header announces a picture over `limits` (refused
    // before any pixel is decoded) or the bytes do not decode. Nothing is kept on failure.
    bool initWithImageData(const uint8_t* data, size_t len, Format format,
                           const ImageLimits& limits = ImageLimits::downloaded());
    // Same, with the format taken from the signature (PNG or JPEG).
    bool initWithImageData(const uint8_t* data, size_t len);
    // Copies w*h RGBA8888 pixels.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getData() const { return m_pixels; }
    // Hands the pixels over, leaving the image empty.
    std::vector<uint8_t> takeData();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

const char* imageFormatName(Image::Format format);

}  // namespace eng
