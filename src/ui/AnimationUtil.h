#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {
class RenderTexture;
class Sprite;
}  // namespace eng

// One value of a property list: a text (strings, numbers, true and false as they are written),
// an array or a dictionary.
struct PlistValue {
    enum class Type { Text, Array, Dict };
    Type type = Type::Text;
    std::string text;
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dict;

    // The member of a dictionary, or null.
    const PlistValue* get(const std::string& key) const;
};
using PlistDict = std::map<std::string, PlistValue>;

// Frame animations of named sprite sets: frames name + "_01" .. name + "_NN" from the sheet
// name + "Icon.plist", registered in the animation cache under the name.
//
// Nothing in the running client uses the sprite builders below the first three.
class AnimationUtil : public eng::Ref {
public:
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kObjectFrameDelay = 0.125f;
    static constexpr const char* kOffsetLocFile = "Object_OffsetLoc.plist";
    static constexpr const char* kPartOffsetFile = "ObjectAnimationPartOffsetInfo.plist";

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

    // Read once, when the instance is made: per object, where it sits ("{x,y}"), and the parts
    // it is assembled from (an array of {"frame", "offset"}).
    const PlistDict& getObjectOffsetLocDic() const { return m_offsetLoc; }
    const PlistDict& getAnimationOffsetDic() const { return m_partOffsets; }

    // Frames name + "_NN" from 1, as many as the sheet name + "Icon.plist" holds, 0.125 s each,
    // forever.
    eng::Sprite* createRepeatSprite(const std::string& name);
    // The same over the frame set of a direction word: "stand" name + "_F_NN", "right" and "up"
    // "_N_NN", "down" and "left" "_W_NN", "hit" "_K_NN"; "right" and "down" flipped horizontally.
    eng::Sprite* createStuff(const std::string& name, const std::string& direction);
    eng::Sprite* createAvatarSprite(const std::string& name, const std::string& direction);
    // An empty sprite at the object's place holding its parts at their offsets (mirrored when
    // flipped); without an entry, an empty sprite at the origin.
    eng::Sprite* createDecoSprite(const std::string& name, bool flipX, bool flipY);
    // An outline: the sprite drawn 24 times round a circle of radius size into a texture 2 * size
    // larger each way, tinted and at the opacity, blended additively. The sprite is left as it was.
    eng::RenderTexture* createStroke(eng::Sprite* sprite, float size, const eng::Color3B& colour,
                                     uint8_t opacity);

    // Reads a property list's root dictionary through the search paths (unscrambled); empty when
    // the file is missing or is not one.
    static PlistDict loadDictionary(const std::string& file);

private:
    AnimationUtil();
    eng::Sprite* animated(const std::string& name, int count, float delay);
    eng::Sprite* repeating(const std::string& name, const std::string& framePrefix, bool flipX);

    PlistDict m_offsetLoc;
    PlistDict m_partOffsets;
};
