#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The seated xoc dia bowl: the shaking bowl, the plate with four coins and the cover that
// slides off to show them.
class XocDiaBatDia : public eng::Node {
public:
    static constexpr float kFrame = 0.05f;
    static constexpr int kFrames = 5;
    static constexpr float kCoverMove = 0.35f;
    static constexpr float kOpen = 0.75f;

    static XocDiaBatDia* create();
    bool init() override;
    const char* typeName() const override { return "XocDiaBatDia"; }

    // Shakes; returns how long it takes (1.35 s).
    float animXocDia();
    void animDongBat();
    // Slides the cover off over the result; returns 0.75.
    float animMoBat(int result);
    void showResult(int result);
    void setVi(int place, bool red);
    // Red coins in place order, for what the plate shows.
    std::vector<bool> shownRed() const;
    eng::Sprite* getCover() const { return m_cover; }

private:
    eng::Sprite* m_shaker = nullptr;
    eng::Sprite* m_plate = nullptr;
    eng::Sprite* m_cover = nullptr;
    std::vector<eng::Sprite*> m_red;
    std::vector<eng::Sprite*> m_black;
};
