/*
 * Builds the picture paths once and turns an emoticon id into a sprite that plays its animation
 * and then leaves the scene without help from the caller.
 */
#include "ui/EmoticonSpr.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"

using namespace eng;

const char* EmoticonSpr::imagePath(int id) {
    // Static storage keeps the returned c_str() valid after the call; id 7 gives
    // "chat/emo/emo7.png".
    static const std::string* paths = [] {
        static std::string names[kCount];
        for (int i = 0; i < kCount; ++i) names[i] = "chat/emo/emo" + std::to_string(i) + ".png";
        return names;
    }();
    return id >= 0 && id < kCount ? paths[id].c_str() : "";
}

Sprite* EmoticonSpr::getEmoticon(int id) {
    if (id < 0 || id >= kCount) return nullptr;
    Sprite* sprite = Sprite::create(imagePath(id));
    if (!sprite) return nullptr;
    // One pulse lasts 0.4 + 0.4 = 0.8 s, so six take 4.8 s before the 0.4 s fade.
    auto* pulse = Sequence::create(ScaleTo::create(0.4f, 1.0f, 0.92f), ScaleTo::create(0.4f, 1.0f, 1.08f));
    sprite->runAction(
        Sequence::create(Repeat::create(pulse, 6), FadeOut::create(0.4f), RemoveSelf::create()));
    return sprite;
}
