#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GLES2Renderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace eng::test {

// Axis-aligned quad over the whole texture (uv (0, 0) at the top-left corner).
inline V2F_C4B_T2F_Quad rectQuad(float x, float y, float w, float h,
                                 Color4B c = Color4B(255, 255, 255, 255)) {
    V2F_C4B_T2F_Quad q;
    q.bl = {Vec2(x, y), c, 0, 1};
    q.br = {Vec2(x + w, y), c, 1, 1};
    q.tl = {Vec2(x, y + h), c, 0, 0};
    q.tr = {Vec2(x + w, y + h), c, 1, 0};
    return q;
}

// Texture from rows of colours, top row first.
inline RefPtr<Texture2D> makeTexture(const std::vector<std::vector<Color4B>>& rows) {
    const int h = int(rows.size());
    const int w = int(rows[0].size());
    std::vector<uint8_t> px;
    for (const auto& row : rows) {
        for (Color4B c : row) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    }
    RefPtr<Texture2D> tex(new Texture2D());
    tex->release();  // the handle holds the only reference
    tex->initWithPixels(w, h, std::move(px));
    tex->setAliasTexParameters();
    return tex;
}

inline std::string colorText(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Channels within tol of each other.
inline ::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int tol = 2) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                      actual.a - expected.a};
    for (int v : d) {
        if (std::abs(v) > tol) {
            return ::testing::AssertionFailure() << colorText(actual) << " != " << colorText(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// A GLES2 renderer, or a skipped test where this machine has no EGL/GLES2.
class GLES2Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = GLES2Renderer::create(64, 64);
        if (!renderer) {
            GTEST_SKIP() << "EGL/GLES2 unavailable here (no Mesa surfaceless or pbuffer display)";
        }
    }
    void TearDown() override {
        if (renderer) {
            EXPECT_EQ(renderer->glErrorCount(), 0);
        }
    }

    std::unique_ptr<GLES2Renderer> renderer;
};

}  // namespace eng::test
