#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace eng {

// A rectangle of a texture shown by a sprite. `rect` is in texture pixels (origin top-left) with
// the frame's unrotated size; a rotated frame is stored turned 90 degrees clockwise, so it takes
// rect.size swapped in the texture. `offset` moves the trimmed picture from the centre of
// `originalSize` (y up).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

    // Name under which the frame was cached (empty for a loose frame).
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    // True for frames that stand in for a picture that could not be loaded.
    bool isPlaceholder() const { return m_placeholder; }
    void setPlaceholder(bool on) { m_placeholder = on; }

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
    bool m_placeholder = false;
};

}  // namespace eng
