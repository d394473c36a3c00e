#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {
class Sprite;
}

// Frame animations of named sprite sets: frames name + "_01" .. name + "_NN" from the sheet
// name + "Icon.plist", registered in the animation cache under the name.
class AnimationUtil : public eng::Ref {
public:
    static constexpr float kFrameDelay = 0.05f;

    static AnimationUtil* getInstance();
    static void destroyInstance();

    // Plays forever.
    eng::Sprite* getSpriteAnim(const std::string& name, int count);
    // Plays `loops` times, then target->callback().
    eng::Sprite* getSpriteAnim(const std::string& name, int count, float delay, int loops, eng::Ref* target,
                               eng::SEL_CallFunc callback);
    // The same, the callback given the sprite.
    eng::Sprite* getSpriteAnimN(const std::string& name, int count, float delay, int loops, eng::Ref* target,
                                eng::SEL_CallFuncN callback);
    // An empty sprite.
    eng::Sprite* createHitStuff();

private:
    eng::Sprite* animated(const std::string& name, int count, float delay);
};
