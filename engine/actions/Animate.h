#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace eng {

class Animation;
class FrameDisplayTarget;

// Plays an Animation on a FrameDisplayTarget. Lasts loops x frames x delay; the last frame
// stays unless the animation restores the original one when it ends or is stopped.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Animation* getAnimation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;  // retained
    FrameDisplayTarget* m_display = nullptr;
    RefPtr<Ref> m_originalFrame;
    int64_t m_shown = -1;  // index (over all loops) of the frame last set
};

}  // namespace eng
