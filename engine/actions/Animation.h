#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// Frames shown one after the other, each for delayPerUnit seconds, `loops` times over. Frames
// are any Ref the target understands (sprite frames); they are retained.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops);
    ~Animation() override;

    // Null frames are skipped.
    void addFrame(Ref* frame);
    const std::vector<Ref*>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds > 0 ? seconds : 0; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    // Whether the frame shown before the animation comes back when it ends.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // One loop: frames x delay.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

private:
    std::vector<Ref*> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace eng
