#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

// The whole-second count-down shown over a table. It is reused: each start clears the run
// before. It detaches itself from its parent when it stops, so its view keeps a reference of
// its own to it.
class CountDownEffect : public eng::Layer {
public:
    static constexpr int kZOrder = 9997;

    // With `background` the number sits on the time-line plate (door-betting tables).
    static CountDownEffect* create(bool background = false);
    bool init() override;
    const char* typeName() const override { return "CountDownEffect"; }

    void setBackground(bool background) { m_background = background; }
    // Shows `seconds` and counts down once a second (unless `noSchedule`) on `parent`, or on the
    // parent remembered from an earlier start when `parent` is null.
    void start(int seconds, eng::Node* parent, bool noSchedule);
    void nextFrame(float dt);
    // Calls the stop callback, detaches and clears the widget.
    void stop();
    void setCallbackFunc(eng::Ref* target, eng::SEL_CallFunc selector);

    int getCount() const { return m_count; }
    // The number on show, or null.
    eng::Node* getNumber() const { return m_number; }

private:
    void showNumber(int n);
    void clear();

    int m_count = 0;
    bool m_background = false;
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFunc m_selector = nullptr;
    eng::WeakRef<eng::Node> m_rememberedParent;
    eng::Node* m_number = nullptr;
};
