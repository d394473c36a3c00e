#include "ui/AnimationUtil.h"

#include <cstdio>
#include <vector>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace eng;

namespace {
AnimationUtil* s_instance = nullptr;

std::string frameName(const std::string& name, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d", i);
    return name + buf;
}
}  // namespace

AnimationUtil* AnimationUtil::getInstance() {
    if (!s_instance) s_instance = new AnimationUtil();
    return s_instance;
}

void AnimationUtil::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

Sprite* AnimationUtil::animated(const std::string& name, int count, float delay) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(name + "Icon.plist");
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(delay);
    for (int i = 1; i <= count; ++i)
        if (SpriteFrame* frame = frames->spriteFrameByName(frameName(name, i))) animation->addFrame(frame);
    AnimationCache::getInstance()->addAnimation(animation, name);
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName(name, 1));
    sprite->setUserObject(animation);
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnim(const std::string& name, int count) {
    Sprite* sprite = animated(name, count, kFrameDelay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    if (!animation->getFrames().empty()) sprite->runAction(RepeatForever::create(Animate::create(animation)));
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnim(const std::string& name, int count, float delay, int loops, Ref* target,
                                     SEL_CallFunc callback) {
    Sprite* sprite = animated(name, count, delay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    sprite->runAction(
        Sequence::create(Repeat::create(Animate::create(animation), unsigned(loops > 0 ? loops : 1)),
                         CallFunc::create(target, callback)));
    return sprite;
}

Sprite* AnimationUtil::getSpriteAnimN(const std::string& name, int count, float delay, int loops, Ref* target,
                                      SEL_CallFuncN callback) {
    Sprite* sprite = animated(name, count, delay);
    auto* animation = static_cast<Animation*>(sprite->getUserObject());
    sprite->runAction(
        Sequence::create(Repeat::create(Animate::create(animation), unsigned(loops > 0 ? loops : 1)),
                         CallFuncN::create(target, callback)));
    return sprite;
}

Sprite* AnimationUtil::createHitStuff() {
    return Sprite::create();
}
