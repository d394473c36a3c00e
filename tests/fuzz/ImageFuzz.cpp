// Pictures from the network and protected textures. The first byte picks: even, the rest is a
// picture (PNG or JPEG by its signature) held to the limits of downloaded pictures; odd, the
// rest is a protected container opened with a fixed key, whose picture is then decoded.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/sprites/Image.h"
#include "engine/sprites/ProtectedTexture.h"

namespace {

void decode(const uint8_t* data, size_t size) {
    eng::Image image;
    if (image.initWithImageData(data, size)) {
        const size_t expected =
            static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight()) * 4;
        fuzz::require(image.getWidth() > 0 && image.getHeight() > 0 && image.getData().size() == expected);
        fuzz::require(image.getWidth() <= 4096 && image.getHeight() <= 4096);
    } else {
        fuzz::require(image.getData().empty() && image.getWidth() == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] % 2 == 0) {
        decode(data + 1, size - 1);
        return 0;
    }
    static const eng::protected_texture::Key key = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u};
    std::vector<uint8_t> plain;
    std::string error;
    if (eng::protected_texture::unpack(data + 1, size - 1, key, plain, error))
        decode(plain.data(), plain.size());
    else
        fuzz::require(!error.empty());
    return 0;
}
