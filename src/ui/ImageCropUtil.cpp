/*
 * Crops pictures for display, either through a mask or to a centred square. The masked versions
 * build a clipping node from the mask file first, then scale and centre the picture inside it, so
 * the result has the mask's size whatever the picture's size. The version taking a frame name
 * wraps that node in a sprite for callers that need one. The square versions use no mask.
 */
#include "ui/ImageCropUtil.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/ClippingNode.h"

using namespace eng;

namespace {

// The clip takes its content size from the mask, and cropInto later reads the mask's dimensions
// back from there.
ClippingNode* maskedClip(const char* maskFile) {
    Sprite* mask = Sprite::create(maskFile ? maskFile : "");
    const Size size = mask->getContentSize();
    mask->setPosition(Vec2(size.width / 2, size.height / 2));
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setContentSize(size);
    clip->setAlphaThreshold(ImageCropUtil::kMaskThreshold);
    return clip;
}

// The picture scaled to the mask's width, centred in the clip.
ClippingNode* cropInto(ClippingNode* clip, Sprite* picture) {
    const Size mask = clip->getContentSize();
    const float width = picture->getContentSize().width;
    // Width alone sets the scale, keeping the proportions: a 200 wide picture under an 80 wide
    // mask gets 0.4. A zero width is left unscaled to avoid dividing by it.
    if (width > 0) picture->setScale(mask.width / width);
    picture->setPosition(Vec2(mask.width / 2, mask.height / 2));
    clip->addChild(picture);
    return clip;
}

}  // namespace

ClippingNode* ImageCropUtil::getCycleSprite(Texture2D* texture, const char* maskFile) {
    ClippingNode* clip = maskedClip(maskFile);
    // With no texture the caller still gets a node of the right size, just without a picture.
    if (!texture) return clip;
    const Rect whole(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    return cropInto(clip, Sprite::createWithTexture(texture, whole));
}

ClippingNode* ImageCropUtil::getCycleSprite(SpriteFrame* frame, const char* maskFile) {
    ClippingNode* clip = maskedClip(maskFile);
    if (!frame) return clip;
    return cropInto(clip, Sprite::createWithSpriteFrame(frame));
}

ClippingNode* ImageCropUtil::getCycleSpritehs(Texture2D* texture, const char* maskFile) {
    return getCycleSprite(texture, maskFile);
}

Sprite* ImageCropUtil::getCycleSprite(const char* frameName, const char* maskFile) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName ? frameName : "");
    ClippingNode* clip = getCycleSprite(frame, maskFile);
    // The holder draws nothing itself; it takes the clip's size so that layout code sees the
    // mask's dimensions.
    Sprite* holder = Sprite::createEmpty(clip->getContentSize());
    holder->addChild(clip);
    return holder;
}

Sprite* ImageCropUtil::getSquareSprite(const char* frameName) {
    return Sprite::createWithSpriteFrameName(frameName ? frameName : "");
}

Sprite* ImageCropUtil::getSquareSprite(Texture2D* texture) {
    if (!texture) return Sprite::create();
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    // The shorter side sets the square and half the surplus is cut from each end: 100 by 60 gives
    // a 60 square starting at x 20, y 0.
    const int m = std::min(w, h);
    return Sprite::createWithTexture(texture,
                                     Rect(float((w - m) / 2), float((h - m) / 2), float(m), float(m)));
}
