#pragma once

namespace eng {
class ClippingNode;
class Sprite;
class SpriteFrame;
class Texture2D;
}  // namespace eng

// Croppers for avatars: a picture scaled to a mask's width and shown only under the mask's
// opaque pixels, or the centred square of a picture.
class ImageCropUtil {
public:
    // The named frame cropped, inside an empty sprite of the mask's size.
    static eng::Sprite* getCycleSprite(const char* frameName, const char* maskFile);
    // A clipping node of the mask's size; empty when there is no texture.
    static eng::ClippingNode* getCycleSprite(eng::Texture2D* texture, const char* maskFile);
    static eng::ClippingNode* getCycleSprite(eng::SpriteFrame* frame, const char* maskFile);
    static eng::ClippingNode* getCycleSpritehs(eng::Texture2D* texture, const char* maskFile);
    static eng::Sprite* getSquareSprite(const char* frameName);
    static eng::Sprite* getSquareSprite(eng::Texture2D* texture);

    // Alpha above which a mask pixel shows the picture.
    static constexpr float kMaskThreshold = 0.05f;
};
