/*
 * Draws text from a texture cut into equal cells, one quad per byte of the string. init() fixes
 * the cell size and first character, setString() derives the content size from them, and draw()
 * turns each byte into a cell index and texture coordinates.
 */
#include "engine/label/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/sprites/TextureCache.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    return createRef<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    if (!Node::init()) return false;
    // draw() divides by both sizes, so they must be positive.
    if (itemWidth <= 0 || itemHeight <= 0) {
        ENG_LOGE("LabelAtlas: refused cell size %dx%d for %s", itemWidth, itemHeight,
                 logEscape(charMapFile).c_str());
        return false;
    }
    m_texture.reset(TextureCache::getInstance()->addImage(charMapFile));
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // Must follow the cell size assignments, because the content size is computed from them.
    setString(text);
    return true;
}

void LabelAtlas::describe(std::string& out) const {
    out += " text=\"" + logEscape(m_text) + "\"";
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    // Counts bytes, so a multi-byte UTF-8 character takes several cells; three bytes at 20x30 give
    // 60x30.
    setContentSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(text.size()),
                        static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& world) {
    if (!m_texture) return;
    const int tw = m_texture->getPixelsWide(), th = m_texture->getPixelsHigh();
    // Whole cells only: a 130 pixel wide texture with 32 pixel cells has 4 columns and the
    // remainder is unused.
    const int columns = tw / m_itemWidth, rows = th / m_itemHeight;
    if (columns <= 0 || rows <= 0) return;
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    const float w = static_cast<float>(m_itemWidth), h = static_cast<float>(m_itemHeight);
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The cast keeps bytes from 128 up positive. With start character 48, '5' (53) is cell 5,
        // which in 4 columns is column 1 of row 1.
        const int cell = static_cast<unsigned char>(m_text[i]) - m_startChar;
        // A byte outside the map leaves a blank cell, since x depends on i and not on the quads
        // drawn.
        if (cell < 0 || cell >= columns * rows) continue;
        const float u0 = static_cast<float>((cell % columns) * m_itemWidth) / static_cast<float>(tw);
        const float v0 = static_cast<float>((cell / columns) * m_itemHeight) / static_cast<float>(th);
        const float u1 = u0 + w / static_cast<float>(tw), v1 = v0 + h / static_cast<float>(th);
        const float x = w * static_cast<float>(i);
        V2F_C4B_T2F_Quad q;
        q.bl = {world.applyToPoint(Vec2(x, 0)), colour, u0, v1};
        q.br = {world.applyToPoint(Vec2(x + w, 0)), colour, u1, v1};
        q.tl = {world.applyToPoint(Vec2(x, h)), colour, u0, v0};
        q.tr = {world.applyToPoint(Vec2(x + w, h)), colour, u1, v0};
        renderer.drawQuad(m_texture.get(), q);
    }
}

}  // namespace eng
