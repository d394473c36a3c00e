#pragma once

namespace eng {

// A node showing a percentage (progress timers); ProgressTo/ProgressFromTo act on it.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace eng
