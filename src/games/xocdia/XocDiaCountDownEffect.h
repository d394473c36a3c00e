#pragma once

#include "engine/scene/Layer.h"

// The whole-second count-down of the seated xoc dia family: added to its parent on start, one
// less each second, gone after 0.
class XocDiaCountDownEffect : public eng::Layer {
public:
    static constexpr int kZOrder = 100000;

    static XocDiaCountDownEffect* create();
    bool init() override;
    const char* typeName() const override { return "XocDiaCountDownEffect"; }

    void start(int seconds, eng::Node* parent);
    void stop();
    void nextFrame(float dt);
    int getValue() const { return m_value; }

private:
    int m_value = 0;
};
