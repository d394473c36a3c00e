#include "SpriteTestSupport.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/base/Scramble.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

std::string scrambled(std::string bytes, const std::string& password) {
    eng::xorScramble(bytes, password);
    return bytes;
}

void resetSpriteEngine() {
    eng::AutoreleasePool::current().drain();
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::TextureCache::clearProtectedTextureKey();
    eng::FileUtils::destroyInstance();
}
