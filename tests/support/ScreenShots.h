#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/render/GLES2Renderer.h"

namespace testsupport {

// <build>/screens/name, made free for a new picture.
inline std::string freshScreenPath(const std::string& name) {
    const std::string dir = std::string(TEST_BINARY_DIR) + "/screens";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/" + name;
    std::remove(path.c_str());
    return path;
}

// The frame just drawn fills the 1280x720 window and is more than a blank or two-colour screen.
inline void expectDrawnFrame(eng::GLES2Renderer& renderer, const std::string& name) {
    const std::vector<uint8_t> pixels = renderer.readPixels();
    EXPECT_EQ(pixels.size(), size_t{1280} * 720 * 4);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < pixels.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    EXPECT_GE(colours.size(), 3u) << name;
}

}  // namespace testsupport
