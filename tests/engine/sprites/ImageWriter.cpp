#include "ImageWriter.h"

#include <fstream>
#include <iterator>
#include <string>

std::vector<uint8_t> devSetJpeg() {
    std::ifstream in(std::string(TEST_BINARY_DIR) + "/assets/quorbelimg/login/background.jpg",
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}
