#pragma once

namespace eng {

// A node that can mirror its picture (sprites); FlipX/FlipY act on it.
class FlipTarget {
public:
    virtual ~FlipTarget() = default;
    virtual void setFlipX(bool flip) = 0;
    virtual void setFlipY(bool flip) = 0;
};

}  // namespace eng
