#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// Text drawn from a glyph image strip: character c is cell (c - startChar) of a grid of
// itemWidth x itemHeight cells read left to right, top to bottom. Characters outside the strip
// leave their cell empty. Content size: characters x itemWidth by itemHeight. Anchor (0, 0).
class LabelAtlas : public Node {
public:
    // The strip is a file or frame-less image found through the search paths (a missing one is a
    // placeholder, logged once); null for non-positive cell sizes.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar);
    using Node::init;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              int startChar);

    const char* typeName() const override { return "LabelAtlas"; }
    void describe(std::string& out) const override;

    // Bytes of the text are the characters (the strips hold ASCII digits and signs).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    Texture2D* getTexture() const { return m_texture.get(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    std::string m_text;
    RefPtr<Texture2D> m_texture;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;
};

}  // namespace eng
