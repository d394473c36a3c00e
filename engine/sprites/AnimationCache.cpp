/*
 * Keeps animations in a name map behind a singleton made on first use, and builds new ones from
 * frames the sprite-frame cache already holds. Building does not store the result; a caller that
 * wants it back by name passes it to addAnimation().
 */
#include "engine/sprites/AnimationCache.h"

#include "engine/base/Log.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace eng {

namespace {
AnimationCache* g_instance = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_instance) g_instance = new AnimationCache();
    return g_instance;
}

void AnimationCache::destroyInstance() {
    delete g_instance;
    // Reset so that the next getInstance() makes a new, empty cache instead of returning the
    // deleted one.
    g_instance = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    m_animations.erase(name);
}

Animation* AnimationCache::createWithFrameNames(const std::vector<std::string>& frameNames,
                                                float delayPerUnit, unsigned loops,
                                                bool restoreOriginalFrame) {
    std::vector<Ref*> frames;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& name : frameNames) {
        if (SpriteFrame* f = cache->spriteFrameByName(name)) {
            // The list closes up over a skipped name: of three names with the second unknown, two
            // frames remain.
            frames.push_back(f);
        } else {
            ENG_LOGW("AnimationCache: frame not in the cache, skipped: %s", logEscape(name).c_str());
        }
    }
    if (frames.empty()) return nullptr;
    Animation* animation = Animation::create(frames, delayPerUnit, loops);
    if (animation) animation->setRestoreOriginalFrame(restoreOriginalFrame);
    return animation;
}

}  // namespace eng
