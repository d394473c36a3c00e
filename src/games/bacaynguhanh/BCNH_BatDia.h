#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The spare plate of Ba Cay Ngu Hanh: the dealer's plate with a holder for three result
// pictures; it does not shake.
class BCNH_BatDia : public eng::Node {
public:
    static BCNH_BatDia* create();
    bool init() override;
    const char* typeName() const override { return "BCNH_BatDia"; }

    void reset() {}
    void animXocXoc() {}
    float animScaleBat() { return 0.5f; }
    float animXocXocStart() { return 2.0f; }
    // The faces' pictures on the plate, at most three.
    void animShowResult(const std::vector<int>& faces);
    eng::Node* getHolder() const { return m_holder; }

private:
    eng::Sprite* m_plate = nullptr;
    eng::Node* m_holder = nullptr;
};
