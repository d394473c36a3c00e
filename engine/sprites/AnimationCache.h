#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"

namespace eng {

// Animations by name (e.g. 31 frames of 0.04 s each, restoring the first picture).
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Replaces what was stored under the name; null is ignored.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations() { m_animations.clear(); }

    // An animation of cached sprite frames in the given order; names not in the sprite-frame
    // cache are skipped with one log line each. Null when none is found.
    static Animation* createWithFrameNames(const std::vector<std::string>& frameNames, float delayPerUnit,
                                           unsigned loops = 1, bool restoreOriginalFrame = false);

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace eng
