#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Largest picture a decode may produce; checked against the header before any pixel is decoded.
struct ImageLimits {
    int maxSide = 0;
    int64_t maxPixels = 0;

    // Pictures that come with the application.
    static ImageLimits bundled();
    // Pictures from the network (avatars, banners, event pictures).
    static ImageLimits downloaded();
};

// PNG (libpng) and JPEG (libjpeg-turbo) to RGBA8888 rows, top row first, written straight into
// `pixels`: no second copy is made. On failure `pixels` is empty and `error` says why.
class ImageDecoder {
public:
    enum class Kind { PNG, JPEG };

    static bool decode(const uint8_t* data, size_t len, Kind kind, const ImageLimits& limits, int& width,
                       int& height, std::vector<uint8_t>& pixels, std::string& error);
    // The size the header announces, held to the same limits; no pixel is decoded.
    static bool readSize(const uint8_t* data, size_t len, Kind kind, const ImageLimits& limits, int& width,
                         int& height, std::string& error);
};

}  // namespace eng
