/*
 * Declares a restartable count-down layer that detaches itself when its run ends.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

// The Tai Xiu count-down number: shown on the parent given at each start.
class CountDownEffectTX : public eng::Layer {
public:
    static constexpr int kZOrder = 100000;

    static CountDownEffectTX* create();
    bool init() override;
    const char* typeName() const override { return "CountDownEffectTX"; }

    // With `noSchedule` the first number stays until nextFrame or stop is called from outside.
    void start(int seconds, eng::Node* parent, bool noSchedule);
    void nextFrame(float dt);
    void stop();
    void setCallbackFunc(eng::Ref* target, eng::SEL_CallFunc selector);

    // After a tick this is already one below the number on show.
    int getCount() const { return m_count; }

private:
    void showNumber(int n);
    void clear();

    int m_count = 0;
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFunc m_selector = nullptr;
};
