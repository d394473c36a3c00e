#pragma once

#include <array>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace eng {

// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, so a panel or button background takes any size. The cap insets are the
// centre rectangle in the picture's pixels (origin top-left), e.g. (58, 53, 1, 1); a zero
// rectangle means the middle third. A size smaller than the two caps shrinks the caps in
// proportion. Colour and opacity apply to all nine parts. Anchor defaults to the centre.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // A sprite frame of that name, else an image file (a missing picture: labelled placeholder).
    static Scale9Sprite* create(const std::string& name);
    static Scale9Sprite* create(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithFile(const std::string& name, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    const char* typeName() const override { return "Scale9Sprite"; }
    void describe(std::string& out) const override;

    // The picture's own size (the content size until another one is set).
    const Size& getOriginalSize() const { return m_originalSize; }
    // The drawn size; same as setContentSize.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    // Keeps the content size.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

    // One of the nine parts: where it goes in node space and the picture pixels it shows
    // (origin top-left). Parts with no area are skipped when drawing.
    struct Slice {
        Rect dest;
        Rect source;
    };
    // Bottom row first, left to right within a row.
    std::array<Slice, 9> slices() const;

private:
    V2F_C4B_T2F_Quad quadFor(const Slice& slice, const AffineTransform& world, const Color4B& colour) const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    Size m_originalSize;
    std::string m_name;
};

}  // namespace eng
