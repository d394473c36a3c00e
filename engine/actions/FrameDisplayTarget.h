#pragma once

namespace eng {

class Ref;

// A node that shows one frame of a picture at a time (sprites); Animate acts on it. The frames
// are engine Refs so that actions need not know the frame type.
class FrameDisplayTarget {
public:
    virtual ~FrameDisplayTarget() = default;
    virtual void setDisplayFrameRef(Ref* frame) = 0;
    virtual Ref* currentDisplayFrameRef() = 0;
};

}  // namespace eng
