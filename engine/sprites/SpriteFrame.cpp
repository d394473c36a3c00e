/*
 * Builds the value-like description of a texture region that sprites display; both create
 * functions pass their arguments to init, the short one as an upright, untrimmed frame.
 */
#include "engine/sprites/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return createRef<SpriteFrame>(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createRef<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    // Only negative sizes are refused. Zero sizes and a null texture are accepted.
    if (rect.size.width < 0 || rect.size.height < 0) return false;
    m_texture.reset(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

}  // namespace eng
