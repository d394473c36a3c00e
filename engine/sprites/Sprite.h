#pragma once

#include <string>

#include "engine/actions/FlipTarget.h"
#include "engine/actions/FrameDisplayTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace eng {

// A node showing one rectangle of a texture (a sprite frame). Content size is the frame's
// original size; the anchor is honoured and defaults to the centre.
class Sprite : public Node, public FrameDisplayTarget, public FlipTarget {
public:
    // Nothing drawn, zero size.
    static Sprite* create();
    // The frame of that name, else a texture cached under that key, else the image file through
    // the search paths, else a labelled placeholder of the size the asset manifest knows (the
    // miss logged once).
    static Sprite* create(const std::string& name);
    // The cached frame; a missing frame gives the labelled placeholder.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // Null frame: an empty sprite (one log line).
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture, or a rectangle of it in texture pixels (origin top-left).
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Nothing drawn, the given content size (a container or hit area).
    static Sprite* createEmpty(const Size& size);

    Sprite();
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& name);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);

    const char* typeName() const override { return "Sprite"; }
    void describe(std::string& out) const override;

    // Shows a frame (texture, rectangle, rotation, offset, original size); null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // The cached frame of that name; a miss keeps the current frame (logged once).
    void setDisplayFrame(const std::string& frameName);
    // Frame `index` of the cached animation; an unknown name or index changes nothing.
    void setDisplayFrameWithAnimationName(const std::string& animationName, int index);
    // The frame shown (a frame of the texture rectangle for sprites not made from one).
    SpriteFrame* displayFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // Name of the frame or file shown ("" for a bare texture).
    const std::string& getDisplayName() const { return m_displayName; }
    bool isPlaceholder() const { return m_placeholder; }

    // Shows the whole of another texture (content size follows).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // Rectangle in texture pixels; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    const Vec2& getOffsetPosition() const { return m_offset; }

    void setFlipX(bool flip) override { m_flipX = flip; }
    void setFlipY(bool flip) override { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void draw(Renderer& renderer, const AffineTransform& world) override;
    // The quad draw() would send for the given world transform (for hit tests and tests).
    V2F_C4B_T2F_Quad quadFor(const AffineTransform& world) const;

    // FrameDisplayTarget (Animate)
    void setDisplayFrameRef(Ref* frame) override;
    Ref* currentDisplayFrameRef() override { return displayFrame(); }

private:
    void showPlaceholder(const std::string& name);

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame;  // the frame shown when the sprite shows one
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;  // from the trim, y up
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_placeholder = false;
    bool m_showsFrame = false;  // set from a sprite frame rather than a file or texture
    std::string m_displayName;
};

}  // namespace eng
