#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Runs an inner action with its progress reshaped by ease(t).
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    virtual float ease(float t) const = 0;

    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    ActionInterval* m_inner = nullptr;  // retained
};

// An easing with a rate.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return m_rate; }

protected:
    float m_rate = 1;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
};

// 0.5 (2t)^rate in the first half, 1 - 0.5 (2 - 2t)^rate in the second.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
};

// 1 - cos(t pi/2).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner);
    float ease(float t) const override;
};

// sin(t pi/2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner);
    float ease(float t) const override;
};

// (1 - cos(t pi)) / 2.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner);
    float ease(float t) const override;
};

// Overshoots and settles: 2^(-10t) sin((t - period/4) 2pi / period) + 1.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);
    bool init(ActionInterval* inner, float period);
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

}  // namespace eng
