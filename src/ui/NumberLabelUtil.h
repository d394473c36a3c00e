#pragma once

#include <cstdint>

#include "ui/LabelUtil.h"

// A gold amount that, when changed, counts to the new value in 0.1 s ticks while pulsing.
// Amounts are 64-bit; the value on screen is kept in double so every amount a balance can
// hold shows its exact digits.
class NumberLabelUtil : public LabelUtil {
public:
    static constexpr float kTickInterval = 0.1f;
    static constexpr float kDefaultAnimationTime = 2.0f;

    // First text: the value in plain digits, whatever the format settings.
    static NumberLabelUtil* create(int64_t value, float fontSize);
    static NumberLabelUtil* create(float fontSize);

    const char* typeName() const override { return "NumberLabelUtil"; }

    // Counts (animation on) or jumps to the value; the current target changes nothing.
    void setNumber(int64_t value);
    // The value last set, even while still counting toward it.
    int64_t getNumber() const { return m_target; }

    void setEnableAnimation(bool enabled) { m_animationEnabled = enabled; }
    // Also turns the animation on exactly when seconds > 0.
    void setAnimationTime(float seconds);
    bool isEnabledAnimation() const { return m_animationEnabled; }
    float getAnimationTime() const { return m_animationTime; }

    // Money text (true) or grouped digits (false); shows the value again at once.
    void setMoneyFormat(bool money);
    // "$" and the K/M/B form while the money format is on; applies at the next rendering.
    void setMoneyUsd(bool usd) { m_moneyUsd = usd; }

private:
    bool initNumberLabel(int64_t value, float fontSize);
    void render(double value);
    void increase(float dt);
    void EndAnimation(float dt);

    bool m_animationEnabled = false;
    float m_animationTime = kDefaultAnimationTime;
    int64_t m_target = 0;
    double m_shown = 0;
    double m_step = 0;
    float m_tickInterval = kTickInterval;
    bool m_moneyFormat = true;
    bool m_moneyUsd = false;
};
